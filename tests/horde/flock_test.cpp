#include "horde/flock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "horde/horde_run_scene.h"

namespace Ostrel::Kv {
namespace {

using Testing::TestMember;

class FlockTest : public Testing::HordeRunScene {
 protected:
  // Sorts the members into the grid (origin (-10, 0, 0)) of a horde with no zombies; returns
  // that horde's flock.
  const Flock& Grid(std::vector<ISeperation*> members) {
    MainGroup& horde = BuildRun(-100.0f);
    horde.units = std::move(members);
    horde.areaOffset = {-10.0f, 0.0f, 0.0f};
    horde.RebuildAreas();
    return horde.flock;
  }
};

TEST_F(FlockTest, CoincidentMembersPushAlongPlusZTimesTheForce) {
  TestMember unit({0.0f, 0.0f, 10.0f}), other({0.0f, 0.0f, 10.0f});
  const glm::vec3 push = Grid({&unit, &other}).GetSeperation(unit);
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
    const glm::vec3 push = Grid({&unit, &other}).GetSeperation(unit);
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
  const Flock& flock = Grid({&unit, &left, &behind, &dead, &far});
  dead.alive = false;  // still listed in its cell, but pushes no one
  // Each live neighbour 0.5 away pushes with 1 - 0.5 / 1.33.
  const float k = 15.0f * (1.0f - 0.5f / 1.33f);
  const glm::vec3 push = flock.GetSeperation(unit);
  EXPECT_NEAR(push.x, k, 1e-4f);
  EXPECT_NEAR(push.z, k, 1e-4f);
  EXPECT_EQ(push.y, 0.0f);
}

// The push summed one entry at a time over the 3 x 3 cells around the unit's cell, in entry
// order: what the flock's wide scan must give to the bit.
glm::vec3 PlainSum(const MainGroup& horde, const ISeperation& unit) {
  const glm::vec3 pos = unit.SPos();
  float sumX = 0.0f;
  float sumZ = 0.0f;
  horde.ForEachEntry(pos, 1, [&](int entry) {
    const auto k = static_cast<std::size_t>(entry);
    const ISeperation* m = horde.cells.owner[k];
    const float nd = (horde.cells.seperationRadius[k] + unit.SeperationRadius()) * 0.5f + 0.33f;
    const glm::vec3 other(horde.cells.x[k], horde.cells.y[k], horde.cells.z[k]);
    const glm::vec3 d = other - pos;
    if (m == &unit || !(glm::dot(d, d) < nd * nd) || !m->IsAlive()) return;
    const glm::vec3 push = BaseFlock::GetSeparationVector(pos, other, nd);
    sumX += push.x;
    sumZ += push.z;
  });
  return glm::vec3(sumX * 15.0f, 0.0f, sumZ * 15.0f);
}

// A crowd packed around the unit: more neighbours in reach than the scan takes in one batch,
// rows of every length (so four-wide reads run past row ends into cells outside the block),
// wide radii that reach past the block, some dead, some off the ground plane.
TEST_F(FlockTest, CrowdedPushIsThePlainSumToTheBit) {
  std::uint32_t seed = 12345u;
  const auto random = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) * (1.0f / 16777216.0f);
  };
  std::vector<std::unique_ptr<TestMember>> crowd;
  std::vector<ISeperation*> members;
  for (int i = 0; i < 300; ++i) {
    const glm::vec3 p(random(-3.5f, 3.5f), i % 7 == 0 ? random(-0.5f, 0.5f) : 0.0f,
                      10.0f + random(-4.0f, 4.0f));
    crowd.push_back(std::make_unique<TestMember>(p, random(0.6f, 4.0f), i % 11 != 0));
    members.push_back(crowd.back().get());
  }
  const Flock& flock = Grid(members);
  MainGroup& horde = *game->Horde();
  int pushed = 0;
  for (const auto& unit : crowd) {
    const glm::vec3 expected = PlainSum(horde, *unit);
    const glm::vec3 push = flock.GetSeperation(*unit);
    EXPECT_EQ(push.x, expected.x) << unit->pos.x << "," << unit->pos.z;
    EXPECT_EQ(push.z, expected.z) << unit->pos.x << "," << unit->pos.z;
    pushed += push != glm::vec3(0.0f) ? 1 : 0;
  }
  EXPECT_GT(pushed, 250);
}

}  // namespace
}  // namespace Ostrel::Kv
