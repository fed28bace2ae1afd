/*
 * The caller gives obj up: the live run's timer sweep destroys it later, or this call does.
 */
#include "run/run_hand_over.h"

#include "run/game_manager.h"

namespace Ostrel::Kv {

void HandToRun(TimerObject* obj) {
  if (GameManager* run = GameManager::Instance()) {
    run->AddTimerObject(obj);
    return;
  }
  obj->Destroy();
}

}  // namespace Ostrel::Kv
