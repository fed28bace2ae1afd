/*
 * Checks how a rigid body component follows its node: entering and leaving the world with
 * activation, switching between kinematic and dynamic, teleporting and cloning. The fixture loads
 * an inactive parent with a dynamic Piece and a kinematic Post, so a test must activate the parent
 * before either one is simulated. Bodies live in a global world, which must be empty once the
 * scene is gone.
 */
#include "platform/physics/rigid_body.h"

#include <gtest/gtest.h>

#include "platform/core/platform_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/physics/physics_world.h"

namespace Ostrel::Platform {
namespace {

void Simulate(float seconds) {
  // Rounds to a whole number of steps: 0.25 s gives 15 and 0.1 s gives 6.
  for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
    PhysicsWorld::Step(1.0f / 60.0f);
}

class RigidBodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlatformTypes();
    // Debris: pieces under a pooled parent, as the scene keeps them.
    scene = LoadSceneJson(
        R"({"nodes": [{"name": "Debris", "active": false, "position": [0, 1.5, 0], "children": [
            {"name": "Piece", "position": [0, 0, 0], "scale": [2, 1, 2],
             "components": [{"type": "RigidBody", "mass": 3, "size": [0.5, 1, 0.5]}]},
            {"name": "Post", "position": [10, 0, 0],
             "components": [{"type": "RigidBody", "isKinematic": true}]}]}]})",
        "game.json");
    scene->Activate();
    debris = scene->Find("Debris");
    piece = scene->Find("Debris/Piece")->GetComponent<RigidBody>();
    post = scene->Find("Debris/Post")->GetComponent<RigidBody>();
  }
  void TearDown() override {
    scene.reset();
    EXPECT_EQ(PhysicsWorld::Global().BodyCount(), 0);
  }

  std::unique_ptr<Scene> scene;
  Node* debris = nullptr;
  RigidBody* piece = nullptr;
  RigidBody* post = nullptr;
};

TEST_F(RigidBodyTest, TakesPartOnlyWhileActiveAndKeepsItsVelocityMeanwhile) {
  EXPECT_FALSE(piece->InWorld());
  EXPECT_EQ(piece->Mass(), 3.0f);
  // Set while the body is outside the world; the value is kept and takes effect on entry.
  piece->SetVelocity({0, 5, 0});
  debris->SetActive(true);
  EXPECT_TRUE(piece->InWorld());
  EXPECT_EQ(PhysicsWorld::Global().BodyCount(), 2);
  EXPECT_EQ(piece->Velocity(), glm::vec3(0, 5, 0));
  Simulate(0.25f);
  EXPECT_GT(piece->GetNode()->Position().y, 1.5f);
  // Back to the pool: out of the world, put back in place, velocity cleared by its owner.
  debris->SetActive(false);
  EXPECT_FALSE(piece->InWorld());
  const glm::vec3 frozen = piece->GetNode()->Position();
  Simulate(0.5f);
  EXPECT_EQ(piece->GetNode()->Position(), frozen);
  // The simulation moved the piece away from its parent, so its local offset must be cleared
  // before the parent is placed. Otherwise it would not reappear at the parent's position.
  piece->GetNode()->SetLocalPosition({0, 0, 0});
  piece->SetVelocity({0, 0, 0});
  debris->SetPosition({0, 1.5f, 20});
  debris->SetActive(true);
  EXPECT_EQ(piece->GetNode()->Position(), glm::vec3(0, 1.5f, 20));
  Simulate(2.0f);
  // The box is 1 x 1 x 1 after the node's scale: it lands on its half height.
  EXPECT_NEAR(piece->GetNode()->Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(piece->GetNode()->Position().z, 20.0f, 0.25f);  // a flat landing skids a little
}

TEST_F(RigidBodyTest, KinematicBodiesMoveOnlyByCodeAndMovingADynamicNodeTeleportsIt) {
  debris->SetActive(true);
  Simulate(1.0f);
  EXPECT_EQ(post->GetNode()->Position(), glm::vec3(10, 1.5f, 0));  // no gravity for it
  // Moving the node is the way to move a kinematic body, and the new place holds through later
  // steps.
  post->GetNode()->SetPosition({-3, 5, 0});
  Simulate(0.5f);
  EXPECT_EQ(post->GetNode()->Position(), glm::vec3(-3, 5, 0));

  piece->GetNode()->SetPosition({6, 10, 6});
  Simulate(0.1f);
  EXPECT_NEAR(piece->GetNode()->Position().x, 6.0f, 1e-3f);
  // In 0.1 s gravity takes only about 0.05 off the height, so the body is falling from its new
  // place and not from the old one.
  EXPECT_GT(piece->GetNode()->Position().y, 9.5f);
}

TEST_F(RigidBodyTest, SwitchingKindTakesEffectInTheWorld) {
  debris->SetActive(true);
  Simulate(2.0f);
  post->SetKinematic(false);  // let go: it falls from 1.5 to rest on the ground
  EXPECT_TRUE(post->InWorld());
  Simulate(2.0f);
  EXPECT_NEAR(post->GetNode()->Position().y, 0.5f, 0.05f);
  piece->SetKinematic(true);
  // The piece was dynamic until now; staying at exactly y = 4 for a second shows that gravity no
  // longer acts on it.
  piece->GetNode()->SetPosition({0, 4, 0});
  Simulate(1.0f);
  EXPECT_EQ(piece->GetNode()->Position(), glm::vec3(0, 4, 0));
}

TEST_F(RigidBodyTest, ClonesHaveTheirOwnBodies) {
  piece->SetVelocity({1, 0, 0});
  Node* copy = scene->Instantiate(*debris);
  // Only the copy is activated, so the world's two bodies are the copy's Piece and Post while the
  // originals stay out.
  copy->SetActive(true);
  RigidBody* twin = copy->Find("Piece")->GetComponent<RigidBody>();
  EXPECT_TRUE(twin->InWorld());
  EXPECT_FALSE(piece->InWorld());
  EXPECT_EQ(twin->Velocity(), glm::vec3(1, 0, 0));
  EXPECT_EQ(twin->Mass(), 3.0f);
  EXPECT_EQ(PhysicsWorld::Global().BodyCount(), 2);
  scene->Destroy(copy);
  // The count is checked only after the flush, when both of the copy's bodies must have left the
  // world.
  scene->FlushDestroyed();
  EXPECT_EQ(PhysicsWorld::Global().BodyCount(), 0);
}

}  // namespace
}  // namespace Ostrel::Platform
