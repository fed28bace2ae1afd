// Everything the game keeps for the life of the process: the save data, the gate table and the
// mine lanes with their carried-over order, the soldier numbering, and the pools of plain
// objects that outlive a scene. A normal process starts one session; a test or a benchmark may
// start a fresh one, which then behaves like a new process (a seeded run replays exactly).
//
// Each subsystem keeps its share as a part: a default-constructible type of its own folder,
// made on first use and destroyed with the session, so this folder names none of them.
//
//   struct SquadNumbering { int next = 0; };
//   int id = GameSession::Current().Part<SquadNumbering>().next++;
#pragma once

#include <memory>

#include "foundation/typed_parts.h"

namespace Ostrel::Kv {

class RunState;

class GameSession {
 public:
  // Becomes the current session until it ends; the one it replaces comes back then.
  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // The innermost live session; a process that started none gets one of its own.
  static GameSession& Current();

  template <class T>
  T& Part() {
    return parts_.Get<T>();
  }

  // The state of the game scene running now: the run controller's while one is live, else one
  // the session keeps for scenes and tests without a run controller.
  RunState& Run();
  // The run controller hands in its state for its lifetime, and nullptr when it ends.
  void SetRun(RunState* run) { run_ = run; }

 private:
  GameSession* previous_;
  TypedParts parts_;
  RunState* run_ = nullptr;
  std::unique_ptr<RunState> idleRun_;
};

}  // namespace Ostrel::Kv
