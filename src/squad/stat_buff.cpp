#include "squad/stat_buff.h"

#include "screens/main_view.h"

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
  Value = 0.0f;
  if (view) view->SetActiveStatBuff(this, false);
}

}  // namespace Ostrel::Kv
