// One timed stat buff of the squad (fire rate, attack, crit rate or penetration chance). Gaining
// it sets its value for a full duration and publishes the start; running out clears the value
// and publishes the end. A new gain while running restarts it; values of one type never stack.
#pragma once

#include "foundation/constant.h"
#include "squad/buff_events.h"

namespace Ostrel::Kv {

class StatBuff {
 public:
  // events may be null: nothing listens.
  StatBuff(BuffType buffType, BuffEvents* events) : type(buffType), events(events) {}

  // Starts or restarts the buff: full time, value replaced.
  void Add(float value, float totalTime);
  // Counts down while running; at 0 the value is cleared and the end published.
  void Update(float dt);
  // 0 at gain, 1 at expiry. Never gained: 0 / 0, so only read it for shown icons.
  float GetProgress() const { return 1.0f - time / max; }

  BuffType type;
  float Value = 0.0f;
  float time = 0.0f;
  float max = 0.0f;
  BuffEvents* events;
};

}  // namespace Ostrel::Kv
