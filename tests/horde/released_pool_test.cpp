/*
 * Takes a pool through a frame change to show that a released object is handed out again only
 * after the next BeginFrame.
 */
#include "horde/released_pool.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"

namespace Ostrel::Kv {
namespace {

struct PooledItem {
  int value = 0;
};

TEST(ReleasedPoolTest, GivenBackObjectsWaitOutTheFrame) {
  Platform::Time::Reset();
  ReleasedPool<PooledItem> pool;
  PooledItem* a = pool.Get();
  PooledItem* b = pool.Get();
  EXPECT_NE(a, b);
  pool.Release(a);
  pool.Release(a);  // a second return changes nothing
  EXPECT_EQ(pool.ActiveCount(), 1u);
  PooledItem* c = pool.Get();
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);

  Platform::Time::BeginFrame(0.016f);
  EXPECT_EQ(pool.Get(), a);
  // b, c and the reused a are out now, and the foreign pointer below must not lower that count.
  EXPECT_EQ(pool.ActiveCount(), 3u);
  PooledItem stranger;
  pool.Release(&stranger);  // never handed out: ignored
  EXPECT_EQ(pool.ActiveCount(), 3u);
}

}  // namespace
}  // namespace Ostrel::Kv
