#include "platform/core/child_mover.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace Ostrel::Platform {
namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct ChainCase {
  const char* name;
  glm::vec3 holderPos, holderEuler, rootPos, rootEuler;
};

// The mover stands in for the node's own transform functions in the horde's sweep, whose
// results the seeded replays pin to the bit: whatever the chain, it must write and read exactly
// what the node would, and a node that moved to another parent must be left to the node.
TEST(ChildMoverTest, WritesAndReadsTheBitsTheNodeItselfWould) {
  const std::vector<ChainCase> cases = {
      {"plain holder", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {"translated chain", {0.3f, -1.7f, 12.1f}, {0, 0, 0}, {-4.9f, 0.2f, 7.7f}, {0, 0, 0}},
      {"turned holder", {1.5f, 0, -3}, {0, 33, 0}, {0, 0, 0}, {0, 0, 0}},
      {"turned root", {1.5f, 0, -3}, {0, 0, 0}, {2, 1, 0}, {10, 200, 5}},
  };
  const glm::vec3 world(3.1f, -0.0f, -27.3f);
  const glm::quat turn = Math::LookRotation({0.3f, 0.0f, -0.9f});
  for (const ChainCase& c : cases) {
    Scene scene("t");
    Node* root = scene.CreateNode("Root");
    root->SetLocalPosition(c.rootPos);
    root->SetLocalEulerAngles(c.rootEuler);
    Node* holder = scene.CreateNode("Holder", root);
    holder->SetLocalPosition(c.holderPos);
    holder->SetLocalEulerAngles(c.holderEuler);
    // A child of the holder, and one of the root the mover must leave to the node itself; each
    // beside a twin moved by its own functions.
    for (Node* parent : {holder, root}) {
      Node* moved = scene.CreateNode("Moved", parent);
      Node* byNode = scene.CreateNode("ByNode", parent);
      const ChildMover mover(holder);
      mover.SetPosition(*moved, world);
      byNode->SetPosition(world);
      EXPECT_TRUE(SameBits(moved->LocalPosition(), byNode->LocalPosition())) << c.name;
      mover.SetRotation(*moved, turn);
      byNode->SetRotation(turn);
      EXPECT_TRUE(SameBits(moved->LocalRotation(), byNode->LocalRotation())) << c.name;
      EXPECT_TRUE(SameBits(mover.Rotation(*moved), byNode->Rotation())) << c.name;
    }
  }
}

TEST(ChildMoverTest, TopLevelNodesAreWrittenAsTheyAre) {
  Scene scene("t");
  Node* node = scene.CreateNode("Free");
  const ChildMover mover(nullptr);
  mover.SetPosition(*node, {1, 2, 3});
  EXPECT_EQ(node->LocalPosition(), glm::vec3(1, 2, 3));
  const glm::quat turn = Math::LookRotation({1, 0, 0});
  mover.SetRotation(*node, turn);
  EXPECT_TRUE(SameBits(node->LocalRotation(), turn));
  EXPECT_TRUE(SameBits(mover.Rotation(*node), turn));
}

}  // namespace
}  // namespace Ostrel::Platform
