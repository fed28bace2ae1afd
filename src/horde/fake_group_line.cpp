/*
 * Keeps the figures of one line in slot order, with slot 0 in front. The constructor takes a
 * pooled node for each slot, and Update moves the figures and then reports the front one's z as
 * minZ to the crowd. Get passes nodes and world positions forward through the slots, while lPos
 * stays with its slot and only changes its jitter.
 */
#include "horde/fake_group_line.h"

#include <stdexcept>

#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "platform/core/fail.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {

FakeGroup::Line::Line(float x, float stepZ, float positionZ) : posX(x) {
  const int count = static_cast<int>(Length);
  units.reserve(count);
  posZs.reserve(count);
  for (int k = 0; k < count; ++k) {
    Platform::Node* node = PoolManager::GetObject(PoolKey::Enemy2D);
    if (!node)
      Platform::Fail(
          std::logic_error("FakeGroup: the scene has no pool \"EnemyF\"; add its template to "
                           "the PoolManager's poolObjects"));
    const float z = positionZ + static_cast<float>(k) * stepZ;
    units.emplace_back(node, glm::vec3(posX, 0.0f, z));
    posZs.push_back(z);
  }
}

void FakeGroup::Line::Update(float dt, const glm::vec3& mainPos,
                             const Platform::ChildMover& nodes) {
  // Copies in locals: every figure's stores would otherwise make the loop reload the crowd's
  // position and the mover's fields, which could be the very floats just written.
  const glm::vec3 crowd = mainPos;
  const Platform::ChildMover mover = nodes;
  const float glide = Unit::Glide(dt);
  for (Unit& unit : units) unit.Update(dt, glide, crowd, mover);
  // Read after the loop, so it holds this frame's position of slot 0.
  minZ = units.front().wPos.z;
}

glm::vec3 FakeGroup::Line::Get() {
  Platform::Node* frontTf = units.front().tf;
  const glm::vec3 frontPos = units.front().wPos;
  // Counting upwards reads each slot before it is overwritten. wPos travels with its node, so a
  // figure does not jump but glides to its new slot in later updates.
  for (std::size_t i = 1; i < units.size(); ++i) {
    units[i - 1].tf = units[i].tf;
    units[i - 1].wPos = units[i].wPos;
    units[i - 1].Reset();
  }
  Unit& back = units.back();
  back.tf = frontTf;
  // The loop only read this slot, so wPos is still that of the figure that has just moved up.
  back.wPos -= Constant::MOVE_DIR;
  back.Reset();
  back.tf->SetPosition(back.wPos);
  return frontPos;
}

}  // namespace Ostrel::Kv
