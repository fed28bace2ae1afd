/*
 * Wraps one Bullet box body for a node and keeps its settings beside it. While inWorld_ is true,
 * velocities are read from Bullet; otherwise the stored fields answer. MakeBody builds shape and
 * body, and ApplyKind gives the body the mass and flags of a dynamic or kinematic one. Enabling
 * and disabling the component enter it into the shared physics world and take it out.
 */
#include "platform/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/node.h"
#include "platform/physics/physics_world.h"

namespace Ostrel::Platform {

namespace {
// Degenerate sizes or masses from a scene file would make Bullet divide by zero.
constexpr float kMinHalfExtent = 1e-3f;
constexpr float kMinMass = 1e-3f;
}  // namespace

// Reads the velocities through the getters, so copying a moving body takes its live speed rather
// than the last one set.
RigidBody::RigidBody(const RigidBody& other)
    : Behaviour(other),
      mass_(other.mass_),
      size_(other.size_),
      isKinematic_(other.isKinematic_),
      velocity_(other.Velocity()),
      angularVelocity_(other.AngularVelocity()) {}

RigidBody::~RigidBody() {
  PhysicsWorld::Global().Remove(*this);
  if (!body_) return;
  // Bullet does not own a body's shape, and the shape is reached through the body, so it goes
  // first.
  delete body_->getCollisionShape();
  delete body_;
}

btRigidBody* RigidBody::MakeBody(const RigidBody& settings) {
  const glm::vec3 scale = settings.GetNode() ? settings.GetNode()->LossyScale() : glm::vec3(1.0f);
  // Mirrored scales count by magnitude: size 2 at scale -0.5 gives a half extent of 0.5.
  const glm::vec3 half =
      glm::max(glm::abs(settings.size_ * scale) * 0.5f, glm::vec3(kMinHalfExtent));
  auto* shape = new btBoxShape(btVector3(half.x, half.y, half.z));
  auto* body = new btRigidBody(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shape));
  // Debris tumbles to rest instead of sliding forever on a frictionless plane.
  body->setFriction(0.6f);
  body->setDamping(0.05f, 0.1f);
  return body;
}

void RigidBody::ApplyKind() {
  btRigidBody& bt = *body_;
  if (isKinematic_) {
    bt.setMassProps(0, btVector3(0, 0, 0));
    bt.setCollisionFlags(bt.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A sleeping kinematic body would not carry its node's movement into the simulation.
    bt.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const float mass = std::max(mass_, kMinMass);
    btVector3 inertia(0, 0, 0);
    bt.getCollisionShape()->calculateLocalInertia(mass, inertia);
    bt.setMassProps(mass, inertia);
    bt.setCollisionFlags(bt.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced, because the plain setter cannot leave DISABLE_DEACTIVATION.
    bt.forceActivationState(ACTIVE_TAG);
  }
  // setMassProps changes the local inertia; the world-space tensor has to be recomputed from it.
  bt.updateInertiaTensor();
}

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  // Bullet wants a body out of the world while its mass changes.
  const bool wasInWorld = inWorld_;
  if (wasInWorld) PhysicsWorld::Global().Remove(*this);
  isKinematic_ = kinematic;
  if (body_) ApplyKind();
  if (wasInWorld) PhysicsWorld::Global().Add(*this);
}

glm::vec3 RigidBody::Velocity() const {
  if (!inWorld_) return velocity_;
  const btVector3& v = body_->getLinearVelocity();
  return {v.x(), v.y(), v.z()};
}

void RigidBody::SetVelocity(const glm::vec3& v) {
  velocity_ = v;
  if (!inWorld_) return;
  body_->setLinearVelocity(btVector3(v.x, v.y, v.z));
  // Bullet does not move a sleeping body, whatever its velocity.
  body_->activate(true);
}

glm::vec3 RigidBody::AngularVelocity() const {
  if (!inWorld_) return angularVelocity_;
  const btVector3& w = body_->getAngularVelocity();
  return {w.x(), w.y(), w.z()};
}

void RigidBody::SetAngularVelocity(const glm::vec3& w) {
  angularVelocity_ = w;
  if (!inWorld_) return;
  body_->setAngularVelocity(btVector3(w.x, w.y, w.z));
  body_->activate(true);
}

void RigidBody::OnEnable() {
  PhysicsWorld::Global().Add(*this);
}

void RigidBody::OnDisable() {
  PhysicsWorld::Global().Remove(*this);
}

void RigidBody::Describe(FieldList<RigidBody>& f) {
  f.Field("mass", &RigidBody::mass_)
      .Field("size", &RigidBody::size_)
      .Field("isKinematic", &RigidBody::isKinematic_)
      .Field("velocity", &RigidBody::velocity_);
}

}  // namespace Ostrel::Platform
