#include "contracts/run_services.h"

#include "foundation/game_session.h"
#include "foundation/timer_object.h"

namespace Ostrel::Kv {

namespace {

// The session keeps which run is under way, so a fresh session starts with none.
struct CurrentRun {
  RunServices* run = nullptr;
};

CurrentRun& CurrentPart() {
  return GameSession::Current().Part<CurrentRun>();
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
