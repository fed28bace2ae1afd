#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/node.h"
#include "platform/physics/rigid_body.h"

namespace Ostrel::Platform {

namespace {
btVector3 ToBt(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
btQuaternion ToBt(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
glm::vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
glm::quat FromBt(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

btTransform PoseOf(const Node& node) {
  return btTransform(ToBt(node.Rotation()), ToBt(node.Position()));
}
}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btStaticPlaneShape groundShape{btVector3(0, 1, 0), 0};
  btRigidBody ground{btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &groundShape)};
  std::vector<RigidBody*> bodies;  // in the order they entered, so steps are reproducible
  // Time not yet simulated. Kept here rather than in Bullet's own float accumulator, which can
  // round 1/60 + 1/60 to just under two steps and make equal frames step unequally.
  double pending = 0.0;

  Impl() {
    world.setGravity(btVector3(0, -kGravity, 0));
    world.addRigidBody(&ground);
  }
  ~Impl() { world.removeRigidBody(&ground); }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Global() {
  // Never destroyed: bodies of a scene torn down at exit may still leave the world after
  // static destructors have run.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

void PhysicsWorld::Step(float dt) {
  Global().Advance(dt);
}

int PhysicsWorld::BodyCount() const {
  return static_cast<int>(impl_->bodies.size());
}

void PhysicsWorld::Add(RigidBody& body) {
  if (body.inWorld_ || !body.GetNode()) return;
  Node& node = *body.GetNode();
  if (!body.body_) {
    body.body_ = RigidBody::MakeBody(body);
    body.ApplyKind();
  }
  btRigidBody& bt = *body.body_;
  bt.setWorldTransform(PoseOf(node));
  bt.setInterpolationWorldTransform(bt.getWorldTransform());
  bt.setLinearVelocity(ToBt(body.velocity_));
  bt.setAngularVelocity(ToBt(body.angularVelocity_));
  bt.clearForces();
  bt.activate(true);
  impl_->world.addRigidBody(&bt);
  impl_->bodies.push_back(&body);
  body.inWorld_ = true;
  body.syncedPosition_ = node.Position();
  body.syncedRotation_ = node.Rotation();
}

void PhysicsWorld::Remove(RigidBody& body) {
  if (!body.inWorld_) return;
  body.velocity_ = FromBt(body.body_->getLinearVelocity());
  body.angularVelocity_ = FromBt(body.body_->getAngularVelocity());
  impl_->world.removeRigidBody(body.body_);
  auto& list = impl_->bodies;
  list.erase(std::find(list.begin(), list.end(), &body));
  body.inWorld_ = false;
}

void PhysicsWorld::Advance(float dt) {
  if (!(dt > 0.0f)) return;
  // Code moves kinematic bodies, and may teleport dynamic ones by moving their nodes.
  for (RigidBody* body : impl_->bodies) {
    const Node& node = *body->GetNode();
    const bool moved =
        node.Position() != body->syncedPosition_ || node.Rotation() != body->syncedRotation_;
    if (!body->isKinematic_ && !moved) continue;
    body->body_->setWorldTransform(PoseOf(node));
    if (moved) body->body_->activate(true);
  }
  impl_->pending += dt;
  const double steps = std::floor(impl_->pending / kFixedStep + 1e-4);
  const int n = static_cast<int>(std::min(steps, static_cast<double>(kMaxSubSteps)));
  impl_->pending = n == kMaxSubSteps ? 0.0 : std::max(impl_->pending - n * double{kFixedStep}, 0.0);
  // maxSubSteps 0: Bullet takes the given step as it is, with no interpolation of its own.
  for (int i = 0; i < n; ++i) impl_->world.stepSimulation(kFixedStep, 0);
  for (RigidBody* body : impl_->bodies) {
    Node& node = *body->GetNode();
    if (!body->isKinematic_) {
      const btTransform& t = body->body_->getWorldTransform();
      node.SetPosition(FromBt(t.getOrigin()));
      node.SetRotation(FromBt(t.getRotation()));
    }
    body->syncedPosition_ = node.Position();
    body->syncedRotation_ = node.Rotation();
  }
}

}  // namespace Ostrel::Platform
