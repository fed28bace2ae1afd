// One line of the background crowd along z: 30 slots from the front (smallest z) to the back.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "horde/fake_group.h"
#include "horde/fake_group_unit.h"

namespace Ostrel::Kv {

class FakeGroup::Line {
 public:
  // Fills the line with figures from the pool "EnemyF", stepZ apart from positionZ.
  Line(float x, float stepZ, float positionZ);

  void Update(float dt, const glm::vec3& mainPos, const Platform::ChildMover& nodes);
  // The front figure's position; its node moves to the back slot, one unit behind the figure
  // that stood there, and every other figure moves up one slot.
  glm::vec3 Get();

  std::vector<Unit> units;
  std::vector<float> posZs;
  float posX;
  float minZ = 0.0f;
};

}  // namespace Ostrel::Kv
