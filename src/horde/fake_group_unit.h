// One slot of a background-crowd line and the figure standing in it: the slot's place relative
// to the crowd with a random jitter, the figure's own world position that glides after it, and a
// small side-to-side sway around the slot's first x.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>

#include "horde/fake_group.h"
#include "platform/core/child_mover.h"
#include "render/unit_renderer.h"

namespace Ostrel::Kv {

class FakeGroup::Unit {
 public:
  static constexpr float kMaxX = 9.5f;
  static constexpr float kSwayReach = 0.1f;

  Unit(Platform::Node* tf, const glm::vec3& position);

  // The fraction of the way to its slot a figure glides in a frame of dt.
  static float Glide(float dt) { return std::clamp(0.5f * dt, 0.0f, 1.0f); }

  // Sways, glides by glide (Glide(dt), the same for every figure) towards the slot around
  // mainPos and moves the node through nodes.
  void Update(float dt, float glide, const glm::vec3& mainPos, const Platform::ChildMover& nodes);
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

// Inline: the crowd's lines run it for 510 figures a frame.
inline void FakeGroup::Unit::Update(float dt, float glide, const glm::vec3& mainPos,
                                    const Platform::ChildMover& nodes) {
  lPos.x += dir * spd * dt;
  if (lPos.x - originX > kSwayReach)
    dir = -1.0f;
  else if (lPos.x - originX < -kSwayReach)
    dir = 1.0f;
  wPos += ((lPos + mainPos) - wPos) * glide;
  nodes.SetPosition(*tf, wPos);
}

}  // namespace Ostrel::Kv
