/*
 * Runs rigid bodies in the one global physics world and checks falling, resting, collisions and
 * repeatability. Bodies join through nodes of the fixture's scene, and Step moves those nodes.
 * Because the world outlives each scene, the fixture checks that it is empty both before and after
 * a test.
 */
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/physics/rigid_body.h"

namespace Ostrel::Platform {
namespace {

class PhysicsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(PhysicsWorld::Global().BodyCount(), 0); }
  // Each scene's bodies leave the world with it.
  void TearDown() override {
    scene.reset();
    EXPECT_EQ(PhysicsWorld::Global().BodyCount(), 0);
  }
  RigidBody* Box(const char* name, glm::vec3 pos, bool kinematic = false) {
    Node* n = scene->CreateNode(name);
    n->SetPosition(pos);
    auto* body = n->AddComponent<RigidBody>();
    body->SetKinematic(kinematic);
    return body;
  }
  static void Simulate(float seconds, float dt = 1.0f / 60.0f) {
    // The small margin absorbs rounding in the summed time, which could otherwise add one step too
    // many.
    for (float t = 0; t < seconds - 1e-4f; t += dt) PhysicsWorld::Step(dt);
  }

  // The scene is active before Box adds anything, so new bodies enter the world at once.
  std::unique_ptr<Scene> scene = [] {
    auto s = std::make_unique<Scene>("test");
    s->Activate();
    return s;
  }();
};

TEST_F(PhysicsWorldTest, BodiesFallUnderGravityAndComeToRestOnTheGround) {
  RigidBody* box = Box("Box", {0, 20, 0});
  EXPECT_EQ(PhysicsWorld::Global().BodyCount(), 1);
  Simulate(0.5f);
  // Free fall for 0.5 s: about 9.81 * 0.5^2 / 2 = 1.23 down, falling at about 4.9 per second.
  EXPECT_NEAR(box->GetNode()->Position().y, 20.0f - 1.226f, 0.1f);
  EXPECT_NEAR(box->Velocity().y, -4.905f, 0.15f);
  Simulate(4.0f);
  EXPECT_NEAR(box->GetNode()->Position().y, 0.5f, 0.05f);  // a unit box rests on y = 0
  EXPECT_NEAR(box->Velocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsWorldTest, BodiesCollideWithEachOther) {
  RigidBody* bottom = Box("Bottom", {0, 0.5f, 0}, true);
  RigidBody* top = Box("Top", {0, 3, 0});
  Simulate(3.0f);
  EXPECT_NEAR(top->GetNode()->Position().y, 1.5f, 0.05f);  // stacked on the kinematic box
  EXPECT_EQ(bottom->GetNode()->Position(), glm::vec3(0, 0.5f, 0));

  RigidBody* mover = Box("Mover", {-5, 0.5f, 5});
  RigidBody* target = Box("Target", {0, 0.5f, 5});
  // Unit boxes touch when their centres are 1 apart, so the mover meets the target after roughly
  // 0.4 s. Placing them at z = 5 keeps them clear of the stack.
  mover->SetVelocity({10, 0, 0});
  Simulate(1.0f);
  EXPECT_GT(target->GetNode()->Position().x, 0.5f);
  // The centres must stay about one box width apart; 0.9 allows slight overlap.
  EXPECT_LT(mover->GetNode()->Position().x, target->GetNode()->Position().x - 0.9f);
}

TEST_F(PhysicsWorldTest, AZeroDeltaChangesNothingAndEqualRunsGiveEqualResults) {
  auto burst = [this](const char* name) {
    RigidBody* a = Box(name, {0, 2, 0});
    a->SetVelocity({1.5f, 4, -2});
    a->SetAngularVelocity({3, 0, 1});
    return a;
  };
  RigidBody* a = burst("A");
  const glm::vec3 start = a->GetNode()->Position();
  PhysicsWorld::Step(0.0f);
  EXPECT_EQ(a->GetNode()->Position(), start);
  Simulate(2.0f);
  const glm::vec3 endA = a->GetNode()->Position();
  const glm::quat rotA = a->GetNode()->Rotation();
  // The first body leaves the world before the second starts from the same spot, so they cannot
  // collide. The results are then compared exactly, without a tolerance.
  a->GetNode()->SetActive(false);
  RigidBody* b = burst("B");
  Simulate(2.0f);
  EXPECT_EQ(b->GetNode()->Position(), endA);
  EXPECT_EQ(b->GetNode()->Rotation(), rotA);
}

}  // namespace
}  // namespace Ostrel::Platform
