// The debris burst a turret leaves behind: a scene script on the pooled "TurretExplosion"
// template whose children are rigid-body pieces. Setup(pos) drops the pieces at pos; physics
// alone moves them; 5 s later they are put back at rest and the node returns to its pool.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/physics/rigid_body.h"

namespace Ostrel::Kv {

class PhysicExplosion : public Platform::Behaviour {
 public:
  static constexpr float kLifeTime = 5.0f;
  static constexpr float kHeight = 1.5f;

  // Records the pieces when the scene did not record them.
  void Awake() override;
  void Update() override;

  // Places the burst at (pos.x, 1.5, pos.z), turned by a random whole number of degrees, shows it.
  void Setup(const glm::vec3& pos);
  // Records the pieces: every child, its rest local position and its rigid body.
  void Setup();

  static void Describe(Platform::FieldList<PhysicExplosion>& f);

  std::vector<Platform::Node*> tfs;
  std::vector<glm::vec3> positions;
  std::vector<Platform::RigidBody*> rbs;
  float timer = 0.0f;

 private:
  void Tidy();
};

}  // namespace Ostrel::Kv
