#include "horde/flock.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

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

// A crowd packed around the unit: more neighbours in reach than four lanes take at once, rows of
// every length (so four-wide reads run past row ends into cells outside the block), wide radii
// that reach past the block (a boss's 4 among them), some on the very spot of another (the
// coincident rule, lane by lane), and some dying after the rebuild, while they are still entries.
// Packed tight on the ground the grid is crowded and every lane is summed; spread thin, or with
// some members off the ground plane, only the pushing lanes are.
TEST_F(FlockTest, CrowdedPushIsThePlainSumToTheBit) {
  struct Case {
    float spread;
    bool raised;
  };
  for (const auto [spread, raised] : {Case{1.0f, false}, Case{1.0f, true}, Case{6.0f, true}}) {
    std::uint32_t seed = 12345u;
    const auto random = [&](float lo, float hi) {
      seed = seed * 1664525u + 1013904223u;
      return lo + (hi - lo) * static_cast<float>(seed >> 8) * (1.0f / 16777216.0f);
    };
    std::vector<std::unique_ptr<TestMember>> crowd;
    std::vector<ISeperation*> members;
    for (int i = 0; i < 300; ++i) {
      glm::vec3 p(random(-3.5f, 3.5f), raised && i % 7 == 0 ? random(-0.5f, 0.5f) : 0.0f,
                  10.0f + spread * random(-4.0f, 4.0f));
      if (i % 9 == 1) p = crowd.back()->pos;
      const float radius = i % 50 == 3 ? 4.0f : random(0.6f, 4.0f);
      crowd.push_back(std::make_unique<TestMember>(p, radius, i % 11 != 0));
      members.push_back(crowd.back().get());
    }
    Grid(members);
    const MainGroup& horde = *game->Horde();
    EXPECT_EQ(horde.cells.Crowded(), spread == 1.0f) << spread;
    EXPECT_EQ(horde.cells.Level(), !raised) << spread;
    for (int i = 0; i < 300; i += 5) crowd[static_cast<std::size_t>(i)]->alive = false;
    EXPECT_GT(ExpectPlainSums(horde, crowd), spread == 1.0f ? 200 : 100) << spread;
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
  EXPECT_GT(ExpectPlainSums(horde, zombies), 400);

  // Killed outright (strays) and shot dead.
  Testing::FixedHit shot(1000000, false, false);
  for (std::size_t i = 0; i < zombies.size(); i += 3) zombies[i]->Kill();
  for (std::size_t i = 1; i < zombies.size(); i += 7) zombies[i]->GetDamage(&shot);
  ASSERT_FALSE(zombies[1]->IsAlive());
  EXPECT_GT(ExpectPlainSums(horde, zombies), 250);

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
  EXPECT_GT(ExpectPlainSums(horde, zombies), 250);
}

}  // namespace
}  // namespace Ostrel::Kv
