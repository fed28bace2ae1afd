#include "run/road_event.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Ostrel::Kv {
namespace {

using Platform::RandomGenerator;

TEST(RoadEventTest, FiresOnlyOnceTheAnchorIsBelowTheEventPoint) {
  EXPECT_FALSE(IsRoadEventDue(0, 0.0f));  // first tick: anchorZ is still 0
  EXPECT_TRUE(IsRoadEventDue(1, 0.0f));
  EXPECT_FALSE(IsRoadEventDue(-12, -12.0f));
  EXPECT_TRUE(IsRoadEventDue(-12, -12.01f));
}

// The draws come from the generator in a fixed order: spacing, box chance, box hp, then the wall
// chance, its lane, and the mine chance. A second generator of the same seed replays it.
TEST(RoadEventTest, DrawsInTheFixedOrder) {
  for (int32_t seed : {1, 2, 3, 17, 99, 12345}) {
    for (float anchorZ : {-20.0f, -80.0f}) {
      RandomGenerator rng(seed), replay(seed);
      const RoadEvent e = DrawRoadEvent(-40, anchorZ, rng);
      const int r = replay.Next(5);
      EXPECT_EQ(e.pZ, static_cast<float>(-40 - r + 90));
      EXPECT_EQ(e.nextEventZ, -40 - r - 40);
      if (replay.Next(5) <= 1) {
        EXPECT_EQ(e.movingBoxHp, replay.Next(30) + 5);
      } else {
        EXPECT_FALSE(e.movingBoxHp);
      }
      if (anchorZ < -60.0f) {
        if (replay.Next(3) == 0) {
          EXPECT_EQ(e.obstacleX, replay.Next(0, 2) == 0 ? -2.0f : 10.0f);
        } else {
          EXPECT_EQ(e.landingMines, replay.Next(3) == 1);
        }
      }
      // The event used exactly the draws replayed: both generators are in step afterwards.
      EXPECT_EQ(rng.NextU32(), replay.NextU32()) << seed;
    }
  }
}

int32_t SeedWithFirstDraw(int r) {
  for (int32_t seed = 1;; ++seed) {
    RandomGenerator probe(seed);
    if (probe.Next(5) == r) return seed;
  }
}

TEST(RoadEventTest, SpacingEndsOfTheRange) {
  RandomGenerator r0(SeedWithFirstDraw(0));
  const RoadEvent near = DrawRoadEvent(-12, -12.4f, r0);
  EXPECT_EQ(near.pZ, 78.0f);
  EXPECT_EQ(near.nextEventZ, -52);

  RandomGenerator r4(SeedWithFirstDraw(4));
  const RoadEvent far = DrawRoadEvent(-12, -12.4f, r4);
  EXPECT_EQ(far.pZ, -12.0f + 86.0f);
  EXPECT_EQ(far.nextEventZ, -12 - 44);
}

// Over many seeds: every value stays in its range, hazards wait for z = -60, a wall and mines
// never come together, and the chances come out near 2/5 (box), 1/3 (wall) and 2/9 (mines).
TEST(RoadEventTest, RangesAndChancesOverManySeeds) {
  constexpr int kRuns = 20000;
  int boxes = 0, walls = 0, mines = 0;
  for (int32_t seed = 0; seed < kRuns; ++seed) {
    RandomGenerator early(seed);
    const RoadEvent before = DrawRoadEvent(-20, -60.0f, early);
    EXPECT_FALSE(before.obstacleX);
    EXPECT_FALSE(before.landingMines);

    RandomGenerator rng(seed);
    const RoadEvent e = DrawRoadEvent(-100, -100.5f, rng);
    ASSERT_GE(e.pZ, -100.0f + 86.0f);
    ASSERT_LE(e.pZ, -100.0f + 90.0f);
    ASSERT_EQ(e.pZ - static_cast<float>(e.nextEventZ), 130.0f);
    if (e.movingBoxHp) {
      ++boxes;
      ASSERT_GE(*e.movingBoxHp, 5);
      ASSERT_LE(*e.movingBoxHp, 34);
    }
    if (e.obstacleX) {
      ++walls;
      ASSERT_TRUE(*e.obstacleX == -2.0f || *e.obstacleX == 10.0f);
      ASSERT_FALSE(e.landingMines);
    }
    if (e.landingMines) ++mines;
  }
  EXPECT_NEAR(boxes / double(kRuns), 2.0 / 5.0, 0.02);
  EXPECT_NEAR(walls / double(kRuns), 1.0 / 3.0, 0.02);
  EXPECT_NEAR(mines / double(kRuns), 2.0 / 9.0, 0.02);
}

}  // namespace
}  // namespace Ostrel::Kv
