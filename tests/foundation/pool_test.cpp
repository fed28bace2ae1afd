#include "foundation/pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace Ostrel::Kv {
namespace {

// Elements are numbered in the order the factory makes them.
class CountingPool : public ::testing::Test {
 protected:
  int made = 0;
  Pool<int> pool{[this] { return made++; }};
};

TEST_F(CountingPool, EmptyPoolMakesAnElementOnFirstGet) {
  EXPECT_EQ(pool.Get(), 0);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(pool.Actives(), std::vector<int>{0});
}

TEST_F(CountingPool, ReturnedElementsComeBackInReturnOrder) {
  const int first = pool.Get();
  const int second = pool.Get();
  EXPECT_TRUE(pool.Retrieve(first));
  EXPECT_TRUE(pool.Retrieve(second));
  EXPECT_EQ(pool.Get(), first);
  EXPECT_EQ(pool.Get(), second);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pool.Actives(), (std::vector<int>{first, second}));
}

TEST_F(CountingPool, ActivesKeepHandOutOrderWhenOneInTheMiddleReturns) {
  for (int i = 0; i < 3; ++i) pool.Get();
  pool.Retrieve(1);
  EXPECT_EQ(pool.Actives(), (std::vector<int>{0, 2}));
}

TEST_F(CountingPool, AnElementNotHandedOutIsNeverQueued) {
  const int e = pool.Get();
  EXPECT_TRUE(pool.Retrieve(e));
  EXPECT_FALSE(pool.Retrieve(e));   // returned twice
  EXPECT_FALSE(pool.Retrieve(77));  // never from this pool
  EXPECT_EQ(pool.InactiveCount(), 1u);
  EXPECT_EQ(pool.Get(), e);
  EXPECT_NE(pool.Get(), e);  // a second borrower gets a new element, not the same one again
}

// Long get/return cycles run the queue through its in-place compaction many times.
TEST_F(CountingPool, QueueStaysFirstInFirstOutOverManyCycles) {
  std::vector<int> held;
  for (int i = 0; i < 4; ++i) held.push_back(pool.Get());
  for (int e : held) pool.Retrieve(e);
  for (int i = 0; i < 50; ++i) {
    const int a = pool.Get();
    const int b = pool.Get();
    EXPECT_EQ(a, (2 * i) % 4);
    EXPECT_EQ(b, (2 * i + 1) % 4);
    pool.Retrieve(a);
    pool.Retrieve(b);
  }
  EXPECT_EQ(made, 4);
}

TEST_F(CountingPool, ClearForgetsEverything) {
  const int e = pool.Get();
  pool.Get();
  pool.Retrieve(e);
  pool.Clear();
  EXPECT_TRUE(pool.Actives().empty());
  EXPECT_EQ(pool.InactiveCount(), 0u);
  EXPECT_EQ(pool.Get(), 2);
}

TEST_F(CountingPool, PrewarmedElementsStandInForNewOnesAfterTheWaitingOnes) {
  const int out = pool.Get();
  const int back = pool.Get();
  pool.Retrieve(back);
  pool.Prewarm(4);
  EXPECT_EQ(made, 4);
  EXPECT_EQ(pool.InactiveCount(), 1u);
  pool.Prewarm(2);
  EXPECT_EQ(made, 4);
  // Exactly what an unwarmed pool would hand out: the returned one first, then new ones in
  // the order they were made, then freshly made ones.
  EXPECT_EQ(pool.Get(), back);
  EXPECT_EQ(pool.Get(), 2);
  EXPECT_EQ(pool.Get(), 3);
  EXPECT_EQ(pool.Get(), 4);
  EXPECT_EQ(made, 5);
  EXPECT_EQ(pool.Actives(), (std::vector<int>{out, back, 2, 3, 4}));
}

TEST(PoolTest, PlainObjectsLiveAsLongAsTheirPool) {
  struct Thing {
    int value = 0;
  };
  Pool<Thing*> pool([] { return std::make_unique<Thing>(); });
  Thing* a = pool.Get();
  Thing* b = pool.Get();
  EXPECT_NE(a, b);
  a->value = 3;
  pool.Retrieve(a);
  Thing* again = pool.Get();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->value, 3);  // recycled, not remade
}

}  // namespace
}  // namespace Ostrel::Kv
