// A rigid body simulated by the physics world (debris). A kinematic body is moved only by code:
// it follows its node and pushes dynamic bodies aside. A dynamic body falls under gravity,
// collides with the ground and other bodies, and writes its pose back to its node after every
// step; moving its node from code teleports it. The shape is a box of `size` times the node's
// scale when the body first enters the world. The body takes part only while its node is active.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

class btRigidBody;

namespace Ostrel::Platform {

class PhysicsWorld;

class RigidBody : public Behaviour {
 public:
  RigidBody() = default;
  // A copy has the same settings and velocity but its own simulated body.
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  // Linear velocity in units per second; kept while the node is inactive and applied when it
  // becomes active again.
  glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(const glm::vec3& w);
  float Mass() const { return mass_; }
  const glm::vec3& Size() const { return size_; }
  bool InWorld() const { return inWorld_; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(FieldList<RigidBody>& f);

 private:
  friend class PhysicsWorld;
  static btRigidBody* MakeBody(const RigidBody& settings);
  void ApplyKind();  // mass and flags of body_ from isKinematic_

  float mass_ = 1.0f;
  glm::vec3 size_{1.0f};
  bool isKinematic_ = false;
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};

  btRigidBody* body_ = nullptr;  // made on first entry, kept while the component lives
  bool inWorld_ = false;
  // The node pose last written by the simulation; a different pose means code moved the node.
  glm::vec3 syncedPosition_{0.0f};
  glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Ostrel::Platform
