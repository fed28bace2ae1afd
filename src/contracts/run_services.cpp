#include "contracts/run_services.h"

#include "foundation/game_session.h"
#include "foundation/timer_object.h"

namespace Ostrel::Kv {

namespace {

// The session keeps which run is under way, so a fresh session starts with none.
struct CurrentRun {
  RunServices* run = nullptr;
  ~CurrentRun();
};

// The session asked last and its part. Every zombie asks for the run every frame, and finding a
// part compares type names, so the answer is kept until another session is current. The part
// forgets it when its session ends, so a later session made at the same address finds its own.
struct LastLookup {
  const GameSession* session = nullptr;
  CurrentRun* part = nullptr;
};
LastLookup lastLookup;

CurrentRun::~CurrentRun() {
  if (lastLookup.part == this) lastLookup = {};
}

// Out of line, so the usual path through CurrentPart stays a compare and a load.
[[gnu::noinline]] CurrentRun& LookUp(GameSession& session) {
  lastLookup = {&session, &session.Part<CurrentRun>()};
  return *lastLookup.part;
}

CurrentRun& CurrentPart() {
  GameSession& session = GameSession::Current();
  if (lastLookup.session == &session) return *lastLookup.part;
  return LookUp(session);
}

}  // namespace

RunServices* RunServices::Current() {
  return CurrentPart().run;
}

void RunServices::SetCurrent(RunServices* run) {
  CurrentPart().run = run;
}

void HandToRun(TimerObject* obj) {
  if (RunServices* run = RunServices::Current()) {
    run->AddTimerObject(obj);
    return;
  }
  obj->Destroy();
}

}  // namespace Ostrel::Kv
