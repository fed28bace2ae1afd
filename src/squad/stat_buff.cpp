/*
 * Runs a buff's countdown and reports its end once.
 */
#include "squad/stat_buff.h"

namespace Ostrel::Kv {

void StatBuff::Add(float value, float totalTime) {
  time = totalTime;
  max = totalTime;
  Value = value;
}

void StatBuff::Update(float dt) {
  if (time <= 0.0f) return;
  time -= dt;
  if (time > 0.0f) return;
  // Cleared before the hook runs, so a listener already reads 0.
  Value = 0.0f;
  if (events && events->changed) events->changed(this, false);
}

}  // namespace Ostrel::Kv
