#include "horde/flock.h"

#include <gtest/gtest.h>

#include <vector>

#include "horde/horde_run_scene.h"

namespace Ostrel::Kv {
namespace {

using Testing::TestMember;

class FlockTest : public Testing::HordeRunScene {
 protected:
  // Sorts the members into a grid (origin (-10, 0, 0)) of a horde with no zombies.
  void Grid(std::vector<ISeperation*> members) {
    MainGroup& horde = BuildRun(-100.0f);
    horde.units = std::move(members);
    horde.areaOffset = {-10.0f, 0.0f, 0.0f};
    horde.RebuildAreas();
  }
  Flock flock;
};

TEST_F(FlockTest, CoincidentMembersPushAlongPlusZTimesTheForce) {
  TestMember unit({0.0f, 0.0f, 10.0f}), other({0.0f, 0.0f, 10.0f});
  Grid({&unit, &other});
  const glm::vec3 push = flock.GetSeperation(unit);
  EXPECT_EQ(push.x, 0.0f);
  EXPECT_EQ(push.y, 0.0f);
  EXPECT_NEAR(push.z, 15.0f * (1.0f - 0.001f / 1.33f) / 0.001f, 0.5f);
}

TEST_F(FlockTest, NeighboursRepelInsideTheMeanOfTheirRadiiPlusAThird) {
  struct Case {
    float unitRadius, otherRadius, distance;
    bool repels;
  };
  for (const Case& c : std::vector<Case>{{0.6f, 1.4f, 1.32f, true},
                                         {0.6f, 1.4f, 1.34f, false},
                                         {1.0f, 4.0f, 2.82f, true},
                                         {1.0f, 4.0f, 2.84f, false}}) {
    TestMember unit({0.0f, 0.0f, 10.0f}, c.unitRadius);
    TestMember other({c.distance, 0.0f, 10.0f}, c.otherRadius);
    Grid({&unit, &other});
    const glm::vec3 push = flock.GetSeperation(unit);
    if (c.repels) {
      EXPECT_LT(push.x, 0.0f) << c.distance;  // away from the neighbour on +x
    } else {
      EXPECT_EQ(push.x, 0.0f) << c.distance;
    }
    EXPECT_EQ(push.z, 0.0f);
    game->EndRun();
  }
}

TEST_F(FlockTest, SumsLiveNeighboursAndSkipsItselfAndTheDead) {
  TestMember unit({0.0f, 0.0f, 10.0f});
  TestMember left({-0.5f, 0.0f, 10.0f}), behind({0.0f, 0.0f, 9.5f});
  TestMember dead({0.3f, 0.0f, 10.0f}), far({0.0f, 0.0f, 12.5f});
  Grid({&unit, &left, &behind, &dead, &far});
  dead.alive = false;  // still listed in its cell, but pushes no one
  // Each live neighbour 0.5 away pushes with 1 - 0.5 / 1.33.
  const float k = 15.0f * (1.0f - 0.5f / 1.33f);
  const glm::vec3 push = flock.GetSeperation(unit);
  EXPECT_NEAR(push.x, k, 1e-4f);
  EXPECT_NEAR(push.z, k, 1e-4f);
  EXPECT_EQ(push.y, 0.0f);
}

}  // namespace
}  // namespace Ostrel::Kv
