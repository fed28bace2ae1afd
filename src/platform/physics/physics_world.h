// The one physics world of the process (Bullet underneath): gravity 9.81 units/s² down, a
// ground plane at y = 0, and every rigid body whose node is active. Step advances it in fixed
// 1/60 s substeps, so equal frame deltas give equal results; the app installs it as the
// engine's physics hook. A zero delta (paused game) changes nothing.
#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace Ostrel::Platform {

class RigidBody;

class PhysicsWorld {
 public:
  static constexpr float kGravity = 9.81f;
  static constexpr float kFixedStep = 1.0f / 60.0f;
  static constexpr int kMaxSubSteps = 8;  // a longer frame is slowed down rather than exploded

  static PhysicsWorld& Global();
  // The engine hook: Global().Step(dt).
  static void Step(float dt);

  void Advance(float dt);
  int BodyCount() const;  // bodies in the world, the ground not counted

 private:
  friend class RigidBody;
  PhysicsWorld();
  ~PhysicsWorld();
  void Add(RigidBody& body);
  void Remove(RigidBody& body);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Ostrel::Platform
