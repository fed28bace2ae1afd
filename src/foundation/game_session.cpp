/*
 * Links live sessions into a stack through previous_, with a process-wide fallback underneath.
 */
#include "foundation/game_session.h"

#include "foundation/run_state.h"

namespace Ostrel::Kv {
namespace {
GameSession* g_current = nullptr;
}

GameSession::GameSession() : previous_(g_current) {
  g_current = this;
}

GameSession::~GameSession() {
  // Cleared before g_current moves back, so a part's destructor calling Current() still gets this
  // session.
  parts_.Clear();
  if (g_current == this) g_current = previous_;
}

GameSession& GameSession::Current() {
  if (g_current) return *g_current;
  static GameSession processSession;
  return processSession;
}

RunState& GameSession::Run() {
  if (run_) return *run_;
  if (!idleRun_) idleRun_ = std::make_unique<RunState>();
  return *idleRun_;
}

}  // namespace Ostrel::Kv
