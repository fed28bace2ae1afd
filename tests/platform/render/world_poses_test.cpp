/*
 * Checks that WorldPoses returns, bit for bit, the same matrix, position, rotation, forward and
 * scale that a node works out for itself. The fixture hangs thousands of three-level chains under
 * two holders, and Move gives them new transforms from a fixed-seed generator. The tests call
 * Forget before they ask for answers on a new set of transforms, then compare every node through
 * ExpectNodesOwnAnswers.
 */
#include "platform/render/world_poses.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"

namespace Ostrel::Platform {
namespace {

// Compares bits, not values: 0.0f and -0.0f count as different here although == calls them equal,
// and a NaN matches an identical NaN.
bool SameFloats(const float* a, const float* b, int n) {
  for (int i = 0; i < n; ++i)
    if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
  return true;
}

// Every node's answers are its own to the bit: under turned, mirrored and scaled holders, under
// plain moving ones, and with far more parents than the table has slots, so parents and their
// own parents keep taking each other's slots.
void ExpectNodesOwnAnswers(const WorldPoses& poses, const std::vector<Node*>& nodes) {
  for (const Node* n : nodes) {
    const glm::mat4 got = poses.Matrix(*n);
    const glm::mat4 own = n->LocalToWorldMatrix();
    ASSERT_TRUE(SameFloats(&got[0][0], &own[0][0], 16)) << n->Path();
    const glm::vec3 at = poses.Position(*n);
    const glm::vec3 ownAt = n->Position();
    ASSERT_TRUE(SameFloats(&at[0], &ownAt[0], 3)) << n->Path();
    const glm::quat turn = poses.Rotation(*n);
    const glm::quat ownTurn = n->Rotation();
    ASSERT_TRUE(SameFloats(&turn[0], &ownTurn[0], 4)) << n->Path();
    const glm::vec3 ahead = poses.Forward(*n);
    const glm::vec3 ownAhead = n->Forward();
    ASSERT_TRUE(SameFloats(&ahead[0], &ownAhead[0], 3)) << n->Path();
    const glm::vec3 scale = poses.LossyScale(*n);
    const glm::vec3 ownScale = n->LossyScale();
    ASSERT_TRUE(SameFloats(&scale[0], &ownScale[0], 3)) << n->Path();
  }
}

class WorldPosesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node* turned = scene.CreateNode("Turned");
    Node* plain = scene.CreateNode("Plain");
    holders = {turned, plain};
    // Even units go under the turned holder, odd ones under the plain one. 3000 units, 3000 models
    // and the two holders make 6002 distinct parents.
    for (int i = 0; i < 3000; ++i) {
      Node* unit = scene.CreateNode("Unit" + std::to_string(i), holders[i % 2]);
      Node* model = scene.CreateNode("Model", unit);
      nodes.push_back(unit);
      nodes.push_back(model);
      nodes.push_back(scene.CreateNode("Body", model));
    }
    Move();
  }

  void Move() {
    std::uniform_real_distribution<float> spread(-50.0f, 50.0f);
    const auto vec = [&] { return glm::vec3(spread(rng), spread(rng), spread(rng)); };
    holders[0]->SetLocalPosition(vec());
    holders[0]->SetLocalRotation(Math::EulerToQuat(vec()));
    // One negative axis mirrors the subtree, and the unequal factors shear children that are
    // rotated below it.
    holders[0]->SetLocalScale({1.5f, -1.0f, 0.25f});
    holders[1]->SetLocalPosition(vec());
    for (Node* n : nodes) {
      // About a quarter of the positions are signed zeros, which would expose a shortcut that adds
      // or skips a zero and loses its sign.
      n->SetLocalPosition(rng() % 4 == 0 ? glm::vec3(-0.0f, 0.0f, -0.0f) : vec());
      // A node that is passed over here keeps the rotation or scale of an earlier Move, so later
      // frames mix old and new parts.
      if (rng() % 2) n->SetLocalRotation(Math::EulerToQuat(vec()));
      if (rng() % 3 == 0) n->SetLocalScale(vec() * 0.1f);
    }
  }

  Scene scene{"t"};
  std::vector<Node*> holders;
  std::vector<Node*> nodes;
  std::mt19937 rng{42u};
};

TEST_F(WorldPosesTest, AnswersAreEachNodesOwnToTheBit) {
  WorldPoses poses;
  poses.Forget();
  ExpectNodesOwnAnswers(poses, nodes);
  ExpectNodesOwnAnswers(poses, holders);
}

TEST_F(WorldPosesTest, AFrameAfterForgetSeesTheNewTransforms) {
  WorldPoses poses;
  for (int frame = 0; frame < 3; ++frame) {
    poses.Forget();
    ExpectNodesOwnAnswers(poses, nodes);
    Move();
  }
}

}  // namespace
}  // namespace Ostrel::Platform
