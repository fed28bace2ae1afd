// A corpse thrown by an explosion: it flies along its push vector on an arc from the tuned
// height curve while the short death animation plays. One that comes down beyond the road's
// edge drops out of sight (UnitFalling) instead of sinking.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "render/unit_dead.h"

namespace Ostrel::Kv {

class UnitDeadFloat : public UnitDead {
 public:
  static constexpr const char* kPoolName = "UnitDeadFloat";
  static constexpr float kAnimTime = 1.4f;
  static constexpr float kSpeed = 1.75f;
  // Landing beyond this |x| counts as off the road.
  static constexpr float kRoadEdge = 9.45f;
  // The throw covers at most this many push vectors.
  static constexpr float kMaxThrow = 1.5f;

  // Throws std::logic_error like UnitDead::Create.
  static UnitDeadFloat* Create(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& dir,
                               std::string_view name);

  void Update(float dt) override;
  // Off the road: a falling stage; otherwise a sinking one. Then back to the pool.
  void Destroy() override;

  glm::vec3 originPos{0.0f};
  glm::vec3 pushDir{0.0f};
  float height = 0.0f;
  bool isOutGround = false;
};

}  // namespace Ostrel::Kv
