/*
 * Checks that a node pool switches its clones off while they wait, hands them out in creation
 * order, refuses a second return and destroys waiting and borrowed clones alike on Clear.
 */
#include "foundation/pool_mono.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace Ostrel::Kv {
namespace {

class PoolMonoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = scene.CreateNode("Pool");
    source = scene.CreateNode("Fx");  // active: a fresh clone starts active too
    scene.Activate();
  }
  // The fourth value parents clones under root, which is what lets the tests count and index them
  // through root's children.
  PoolObject Entry(bool forceActive) const { return {root, source, 0, true, forceActive}; }

  Platform::Scene scene{"test"};
  Platform::Node* root = nullptr;
  Platform::Node* source = nullptr;
};

TEST_F(PoolMonoTest, PreCreatedClonesWaitInactiveAndLeaveInCreationOrder) {
  PoolMono pool(3, Entry(false));
  ASSERT_EQ(root->ChildCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(root->GetChild(i)->ActiveFlag());
  for (int i = 0; i < 3; ++i) {
    Platform::Node* n = pool.Get();
    EXPECT_EQ(n, root->GetChild(i));
    EXPECT_TRUE(n->ActiveFlag());
  }
  EXPECT_EQ(root->ChildCount(), 3);
}

TEST_F(PoolMonoTest, ForceActiveHandsClonesOutInactive) {
  PoolMono pool(1, Entry(true));
  EXPECT_FALSE(pool.Get()->ActiveFlag());  // pre-created
  EXPECT_FALSE(pool.Get()->ActiveFlag());  // cloned on demand from an active template
}

TEST_F(PoolMonoTest, RetrieveDeactivatesAndQueuesOnce) {
  // Starting from zero clones, the Get below has to make one on demand.
  PoolMono pool(0, Entry(false));
  Platform::Node* n = pool.Get();
  EXPECT_TRUE(pool.Retrieve(n));
  EXPECT_FALSE(n->ActiveFlag());
  EXPECT_FALSE(pool.Retrieve(n));
  EXPECT_EQ(pool.InactiveCount(), 1u);
}

TEST_F(PoolMonoTest, ClearDestroysHandedOutAndWaitingClones) {
  PoolMono pool(2, Entry(false));
  // One clone is now out and one still waits, so Clear has both kinds to destroy.
  pool.Get();
  pool.Clear();
  // Children are counted after the flush, once pending destruction has been carried out.
  scene.FlushDestroyed();
  EXPECT_EQ(root->ChildCount(), 0);
  EXPECT_EQ(pool.ActiveCount(), 0u);
  EXPECT_EQ(pool.InactiveCount(), 0u);
}

}  // namespace
}  // namespace Ostrel::Kv
