/*
 * Pins down when a pooled object may be handed out again, using a bare struct and frame ticks
 * advanced by hand. A released object comes back in release order, but only after as many ticks as
 * the constructor was given; until then Take supplies another object. ReclaimAll cuts across the
 * wait and frees everything at once.
 */
#include "road/road_pool.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"

namespace Ostrel::Kv {
namespace {

struct Thing {
  int uses = 0;
};

class RoadPoolTest : public ::testing::Test {
 protected:
  // Settling is counted in global frame ticks, so a test must not inherit the clock of the one
  // before it.
  void SetUp() override { Platform::Time::Reset(); }
  static void NextFrame() { Platform::Time::BeginFrame(1.0f / 60.0f); }
};

TEST_F(RoadPoolTest, WithoutSettlingAReleasedObjectIsHandedOutFirstInReleaseOrder) {
  RoadPool<Thing> pool;
  Thing* a = pool.Take();
  Thing* b = pool.Take();
  EXPECT_NE(a, b);
  pool.Release(b);
  pool.Release(a);
  EXPECT_EQ(pool.Take(), b);
  EXPECT_EQ(pool.Take(), a);
  EXPECT_EQ(pool.MadeCount(), 2u);
}

TEST_F(RoadPoolTest, ASettlingObjectWaitsTwoFrameTicksAfterItsRelease) {
  RoadPool<Thing> pool(2);
  NextFrame();
  Thing* a = pool.Take();
  pool.Release(a);
  EXPECT_NE(pool.Take(), a) << "same frame";
  NextFrame();
  Thing* b = pool.Take();
  EXPECT_NE(b, a) << "one frame later the grid may still list it";
  pool.Release(b);
  NextFrame();
  EXPECT_EQ(pool.Take(), a);
  EXPECT_NE(pool.Take(), b) << "b was released a frame after a and is still settling";
  EXPECT_EQ(pool.MadeCount(), 4u);
}

TEST_F(RoadPoolTest, ReclaimAllFreesEverythingAtOnceWithoutMakingMore) {
  RoadPool<Thing> pool(2);
  Thing* a = pool.Take();
  Thing* b = pool.Take();
  pool.Release(b);  // settling: must not be listed twice after the reclaim
  pool.ReclaimAll();
  EXPECT_EQ(pool.FreeCount(), 2u);
  // The order is now that of the first hand-out, a before b, although only b had been released.
  EXPECT_EQ(pool.Take(), a);
  EXPECT_EQ(pool.Take(), b);
  EXPECT_EQ(pool.MadeCount(), 2u);
}

TEST_F(RoadPoolTest, RoomMadeUpFrontStandsInForNewObjectsOnly) {
  RoadPool<Thing> pool(2);
  pool.ReclaimAll(3);
  EXPECT_EQ(pool.MadeCount(), 0u);
  EXPECT_EQ(pool.FreeCount(), 0u) << "made up front, yet never handed out";
  NextFrame();
  Thing* a = pool.Take();
  a->uses = 1;
  pool.Release(a);
  Thing* b = pool.Take();
  EXPECT_NE(b, a) << "a is still settling";
  EXPECT_EQ(b->uses, 0);
  NextFrame();
  NextFrame();
  EXPECT_EQ(pool.Take(), a) << "a settled object comes before one made up front";
  pool.ReclaimAll(3);
  EXPECT_EQ(pool.FreeCount(), 2u) << "only what was handed out is listed";
  EXPECT_EQ(pool.Take(), a);
  EXPECT_EQ(pool.Take(), b);
  Thing* c = pool.Take();
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  // Counts a, b and c as they were handed out, not the room of 3, so the next Take is the first to
  // go past it.
  EXPECT_EQ(pool.MadeCount(), 3u);
  EXPECT_NE(pool.Take(), c) << "past the room, a new one";
  EXPECT_EQ(pool.MadeCount(), 4u);
}

}  // namespace
}  // namespace Ostrel::Kv
