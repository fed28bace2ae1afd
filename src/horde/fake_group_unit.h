// One slot of a background-crowd line and the figure standing in it: the slot's place relative
// to the crowd with a random jitter, the figure's own world position that glides after it, and a
// small side-to-side sway around the slot's first x.
#pragma once

#include <glm/glm.hpp>

#include "horde/fake_group.h"
#include "render/unit_renderer.h"

namespace Ostrel::Platform {
class Node;
}

namespace Ostrel::Kv {

class FakeGroup::Unit {
 public:
  static constexpr float kMaxX = 9.5f;
  static constexpr float kSwayReach = 0.1f;

  Unit(Platform::Node* tf, const glm::vec3& position);

  // Sways, glides towards the slot around mainPos, moves the node and ticks the animation.
  void Update(float dt, const glm::vec3& mainPos);
  // Takes on a new jitter; the sway centre stays.
  void Reset();
  void CalcOffset();

  Platform::Node* tf;
  glm::vec3 wPos{0.0f};
  glm::vec3 lPos{0.0f};
  glm::vec3 offset{0.0f};
  float dir = 1.0f;
  float spd = 0.0f;
  float originX = 0.0f;
  UnitRenderer renderer;
};

}  // namespace Ostrel::Kv
