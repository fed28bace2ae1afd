#include "horde/flock.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "horde/flock_choice.h"
#include "horde/horde_run_scene.h"
#include "horde/horde_scene.h"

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

// Every member's push against the plain sum; returns how many were pushed at all.
template <typename Members>
int ExpectPlainSums(const MainGroup& horde, const Members& members) {
  int pushed = 0;
  for (const auto& unit : members) {
    if (!unit->IsAlive()) continue;
    const glm::vec3 expected = PlainSum(horde, *unit);
    const glm::vec3 push = horde.flock.GetSeperation(*unit);
    const glm::vec3 at = unit->SPos();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(push.x), std::bit_cast<std::uint32_t>(expected.x))
        << at.x << "," << at.z;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(push.z), std::bit_cast<std::uint32_t>(expected.z))
        << at.x << "," << at.z;
    pushed += push != glm::vec3(0.0f) ? 1 : 0;
  }
  return pushed;
}

// The processor's way of summing, and the four-lane one every processor has, in turn; both
// must give the plain sum to the bit.
template <typename Check>
void ForEachLaneWidth(Check check) {
  const bool wide = Flock::wideLanes;
  for (const bool lanes : {false, true}) {
    if (lanes && !wide) continue;
    Flock::wideLanes = lanes;
    check(lanes ? "eight lanes" : "four lanes");
  }
  Flock::wideLanes = wide;
}

// Crowds with more neighbours in reach than a scan takes at once, rows of every length (so
// wide reads run past row ends into cells outside the block), wide radii that reach past the
// block (a boss's 4 among them), some on the very spot of another (the coincident rule, lane by
// lane), and some dying after the rebuild, while they are still entries. Packed tight on the
// ground the grid is crowded; spread thin it is not; members off the ground plane need the y
// parts; a block of cells fuller than the wide scan has room for is left to the four lanes; and
// a crowd on the grid's edges has blocks clipped by it, and members beyond it.
TEST_F(FlockTest, PushIsThePlainSumToTheBit) {
  struct Case {
    const char* name;
    int count;
    float x0, x1, z0, z1;
    bool mirrored;  // x as often on the -x side
    bool raised, crowded;
    int pushed;  // at least this many are pushed at all
  };
  // The grid's cells run from x -11 to 11 and from z -1 on.
  for (const Case& c :
       {Case{"packed", 300, -3.5f, 3.5f, 6.0f, 14.0f, false, false, true, 200},
        Case{"packed, some raised", 300, -3.5f, 3.5f, 6.0f, 14.0f, false, true, true, 200},
        Case{"thin", 300, -3.5f, 3.5f, -14.0f, 34.0f, false, false, false, 100},
        Case{"thin, some raised", 300, -3.5f, 3.5f, -14.0f, 34.0f, false, true, false, 100},
        Case{"overfull block", 900, -1.5f, 1.5f, 9.0f, 11.0f, false, false, true, 600},
        Case{"grid edges", 300, 8.6f, 11.6f, -1.5f, 3.0f, true, false, true, 150}}) {
    std::uint32_t seed = 12345u;
    const auto random = [&](float lo, float hi) {
      seed = seed * 1664525u + 1013904223u;
      return lo + (hi - lo) * static_cast<float>(seed >> 8) * (1.0f / 16777216.0f);
    };
    std::vector<std::unique_ptr<TestMember>> crowd;
    std::vector<ISeperation*> members;
    for (int i = 0; i < c.count; ++i) {
      const float x = (c.mirrored && i % 2 == 1 ? -1.0f : 1.0f) * random(c.x0, c.x1);
      glm::vec3 p(x, c.raised && i % 7 == 0 ? random(-0.5f, 0.5f) : 0.0f, random(c.z0, c.z1));
      if (i % 9 == 1) p = crowd.back()->pos;
      const float radius = i % 50 == 3 ? 4.0f : random(0.6f, 4.0f);
      crowd.push_back(std::make_unique<TestMember>(p, radius, i % 11 != 0));
      members.push_back(crowd.back().get());
    }
    Grid(members);
    const MainGroup& horde = *game->Horde();
    EXPECT_EQ(horde.cells.Crowded(), c.crowded) << c.name;
    EXPECT_EQ(horde.cells.Level(), !c.raised) << c.name;
    for (int i = 0; i < c.count; i += 5) crowd[static_cast<std::size_t>(i)]->alive = false;
    ForEachLaneWidth([&](const char* lanes) {
      EXPECT_GT(ExpectPlainSums(horde, crowd), c.pushed) << c.name << ", " << lanes;
    });
    game->EndRun();
  }
}

// Where every entry lies on the ground the y parts are left out: a member raised after the
// rebuild is seen up there as soon as its entry is written again.
TEST_F(FlockTest, AMemberRaisedAfterTheRebuildIsOutOfReachOnceItsEntryIsWritten) {
  TestMember unit({0.0f, 0.0f, 10.0f}), other({0.5f, 0.0f, 10.0f});
  const Flock& flock = Grid({&unit, &other});
  EXPECT_LT(flock.GetSeperation(unit).x, 0.0f);
  other.pos.y = 2.0f;  // above the unit, beyond the 1.33 of their radii
  game->Horde()->RefreshEntries();
  EXPECT_EQ(flock.GetSeperation(unit), glm::vec3(0.0f));
  EXPECT_EQ(ExpectPlainSums(*game->Horde(), std::vector<ISeperation*>{&unit, &other}), 0);
}

// A zombie's entry answers for it: killed after the rebuild, it stops pushing at once, and one
// taken from the pool again before the next rebuild pushes from its old entry again, as it
// would were it asked.
TEST_F(FlockTest, ZombiesDyingOrComingBackAfterTheRebuildPushAsTheirLivenessSays) {
  MainGroup& horde = BuildRun(-100.0f);
  Tick(horde);
  ASSERT_GT(horde.cells.Size(), 400u);
  std::vector<EnemyUnit*> zombies = horde.enemies;
  ForEachLaneWidth(
      [&](const char* lanes) { EXPECT_GT(ExpectPlainSums(horde, zombies), 400) << lanes; });

  // Killed outright (strays) and shot dead.
  Testing::FixedHit shot(1000000, false, false);
  for (std::size_t i = 0; i < zombies.size(); i += 3) zombies[i]->Kill();
  for (std::size_t i = 1; i < zombies.size(); i += 7) zombies[i]->GetDamage(&shot);
  ASSERT_FALSE(zombies[1]->IsAlive());
  ForEachLaneWidth(
      [&](const char* lanes) { EXPECT_GT(ExpectPlainSums(horde, zombies), 250) << lanes; });

  EnemyUnit* back = zombies[0];
  back->Destroy();
  // A zombie given back waits some frames before the pool hands it out again; the horde is not
  // updated meanwhile, so the grid keeps its filling.
  for (int frame = 0; frame < 10 && horde.enemies.back() != back; ++frame) {
    Platform::Time::BeginFrame(0.02f);
    horde.CreateNormal(glm::vec3(0.0f, 0.0f, -90.0f));
  }
  ASSERT_EQ(horde.enemies.back(), back) << "the pool should hand the same zombie out again";
  ASSERT_TRUE(back->IsAlive());
  ASSERT_GE(horde.cells.SlotOf(*back), 0);
  zombies.push_back(back);
  ForEachLaneWidth(
      [&](const char* lanes) { EXPECT_GT(ExpectPlainSums(horde, zombies), 250) << lanes; });
}

}  // namespace
}  // namespace Ostrel::Kv
