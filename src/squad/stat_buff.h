// One timed stat buff of the squad (fire rate, attack, crit rate or penetration chance). Gaining
// it sets its value for a full duration and shows its HUD icon; running out clears the value and
// hides the icon. A new gain while running restarts it; values of one type never stack.
#pragma once

#include "foundation/constant.h"

namespace Ostrel::Kv {

class MainView;

class StatBuff {
 public:
  StatBuff(BuffType buffType, MainView* mainView) : type(buffType), view(mainView) {}

  // Starts or restarts the buff: full time, value replaced.
  void Add(float value, float totalTime);
  // Counts down while running; at 0 the value is cleared and the icon hidden.
  void Update(float dt);
  // 0 at gain, 1 at expiry. Never gained: 0 / 0, so only read it for shown icons.
  float GetProgress() const { return 1.0f - time / max; }

  BuffType type;
  float Value = 0.0f;
  float time = 0.0f;
  float max = 0.0f;
  MainView* view;
};

}  // namespace Ostrel::Kv
