/*
 * Gives a crowd slot its random jitter, sway and starting place. Reset takes the old offset out of
 * lPos before CalcOffset overwrites it, then adds the new one.
 */
#include "horde/fake_group_unit.h"

#include <algorithm>

#include "foundation/utils_random.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {

FakeGroup::Unit::Unit(Platform::Node* tf, const glm::vec3& position) : tf(tf) {
  CalcOffset();
  lPos = glm::vec3(std::clamp(position.x + offset.x, -kMaxX, kMaxX), position.y + offset.y,
                   position.z + offset.z);
  tf->SetPosition(lPos);
  wPos = lPos;
  originX = lPos.x;
  dir = Utils::GetRandom().Next(0, 2) == 0 ? 1.0f : -1.0f;
  // Gives 0.4 to 0.6 units per second for the sway.
  spd = Utils::Random(0.8f, 1.2f) * 0.5f;
  renderer = UnitRenderer(tf->GetChild(0), 0.0f);
  renderer.RunClock(1.0f);
}

// x shifts by up to 1.5 and z by up to 0.8 either way, so neighbours 1.5 apart can swap order in
// z.
void FakeGroup::Unit::CalcOffset() {
  const float x = Utils::Random(-1.0f, 1.0f) * 1.5f;
  const float z = Utils::Random(-1.0f, 1.0f) * 0.8f;
  offset = glm::vec3(x, 0.0f, z);
}

void FakeGroup::Unit::Reset() {
  lPos -= offset;
  CalcOffset();
  lPos.y += offset.y;
  lPos.z += offset.z;
  lPos.x = std::clamp(lPos.x + offset.x, -kMaxX, kMaxX);
}

}  // namespace Ostrel::Kv
