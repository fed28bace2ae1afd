#include "horde/main_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "contracts/target_queries.h"
#include "horde/block_wall.h"
#include "horde/enemy_unit.h"
#include "horde/horde_run_scene.h"
#include "horde/permanent_wall.h"

namespace Ostrel::Kv {
namespace {

using Testing::TestMember;

class MainGroupTest : public Testing::HordeRunScene {};

// The members the packed grid holds in cell (w, h), in their order there.
std::vector<ISeperation*> CellMembers(const MainGroup& horde, int w, int h) {
  const int cell = w + h * horde.areaWidthCount;
  return {horde.cells.owner.begin() + horde.cells.StartOf(cell),
          horde.cells.owner.begin() + horde.cells.StartOf(cell + 1)};
}

int CountBosses(const MainGroup& horde) {
  int n = 0;
  for (const EnemyUnit* e : horde.enemies) n += e->IsBoss() ? 1 : 0;
  return n;
}

TEST_F(MainGroupTest, InitialHordeFillsRowsOfEighteenUpToFiveHundred) {
  MainGroup& horde = BuildRun(-100.0f);
  ASSERT_EQ(horde.enemies.size(), 500u);
  EXPECT_EQ(horde.units.size(), 500u);  // the scene has no walls
  for (std::size_t i = 0; i < horde.enemies.size(); ++i) {
    const int row = static_cast<int>(i / 18);
    const int column = 2 + static_cast<int>(i % 18);
    const glm::vec3 p = horde.enemies[i]->SPos();
    EXPECT_NEAR(p.x, column - 10.5f, 0.5f) << i;
    EXPECT_NEAR(p.z, static_cast<float>(row), 0.5f) << i;
    EXPECT_FALSE(horde.enemies[i]->IsBoss());
  }
}

TEST_F(MainGroupTest, CreateAreasLaysOutElevenByHundredRowMajor) {
  MainGroup& horde = BuildRun(-100.0f);
  ASSERT_EQ(horde.areaWidthCount, 11);
  ASSERT_EQ(horde.areaHeightCount, 100);
  ASSERT_EQ(horde.areas.size(), 1100u);
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{0, 0}, {10, 0}, {3, 7}, {10, 99}}) {
    const Area& a = horde.areas[w + h * 11];
    EXPECT_EQ(a.w, w);
    EXPECT_EQ(a.h, h);
    EXPECT_EQ(a.pos, glm::vec3(2.0f * w, 0.0f, 2.0f * h));
    EXPECT_EQ(horde.GetArea(w, h), &a);
  }
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {11, 0}, {0, 100}})
    EXPECT_EQ(horde.GetArea(w, h), nullptr) << w << "," << h;
}

TEST_F(MainGroupTest, PositionToCellHalvesAndRoundsTiesToEven) {
  MainGroup& horde = BuildRun(-100.0f);
  horde.areaOffset = {-10.0f, 0.0f, 0.0f};
  struct Case {
    float x, z;
    int w, h;  // -1: outside the grid
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const Case& c : std::vector<Case>{{-10.0f, 0.0f, 0, 0},
                                         {-10.5f, 0.0f, 0, 0},       // -0.25 -> 0
                                         {-11.0f, 0.0f, 0, 0},       // -0.5 -> 0
                                         {-11.0001f, 0.0f, -1, -1},  // just below -0.5
                                         {-11.1f, 0.0f, -1, -1},
                                         {-9.0f, 0.0f, 0, 0},  // 0.5 -> 0
                                         {-8.0f, 0.0f, 1, 0},
                                         {-7.0f, 0.0f, 2, 0},  // 1.5 -> 2
                                         {10.0f, 0.0f, 10, 0},
                                         {11.1f, 0.0f, -1, -1},
                                         {-10.0f, 5.0f, 0, 2},  // 2.5 -> 2
                                         {-10.0f, -1.1f, -1, -1},
                                         {-10.0f, 198.9f, 0, 99},
                                         {-10.0f, 199.0f, -1, -1},  // 99.5 -> 100
                                         {nan, 0.0f, -1, -1},
                                         {-10.0f, nan, -1, -1},
                                         {inf, 0.0f, -1, -1},
                                         {-inf, 0.0f, -1, -1},
                                         {-10.0f, 1e30f, -1, -1}}) {
    Area* a = horde.GetArea(glm::vec3(c.x, 42.0f, c.z));
    if (c.w < 0) {
      EXPECT_EQ(a, nullptr) << c.x << "," << c.z;
    } else {
      ASSERT_NE(a, nullptr) << c.x << "," << c.z;
      EXPECT_EQ(a->w, c.w) << c.x << "," << c.z;
      EXPECT_EQ(a->h, c.h) << c.x << "," << c.z;
    }
  }
}

TEST_F(MainGroupTest, RebuildPlacesLiveMembersInReverseRegistryOrderAndDropsDeadOnes) {
  MainGroup& horde = BuildRun(-100.0f);
  horde.units.clear();
  horde.areaOffset = {-10.0f, 0.0f, 0.0f};
  TestMember a({-10.0f, 0.0f, 0.0f}), b({-9.0f, 0.0f, 0.0f}), c({-7.0f, 0.0f, 0.0f});
  TestMember outside({-10.0f, 0.0f, 200.0f}), dead({-10.0f, 0.0f, 0.0f}, 1.0f, false);
  horde.units = {&a, &dead, &b, &c, &outside, &a};  // a registered twice
  outside.area = horde.GetArea(0, 0);

  horde.RebuildAreas();

  EXPECT_EQ(horde.units, (std::vector<ISeperation*>{&a, &b, &c, &outside, &a}));
  EXPECT_EQ(a.area, horde.GetArea(0, 0));
  EXPECT_EQ(b.area, horde.GetArea(0, 0));
  EXPECT_EQ(c.area, horde.GetArea(2, 0));
  EXPECT_EQ(outside.area, nullptr);
  EXPECT_EQ(CellMembers(horde, 0, 0), (std::vector<ISeperation*>{&a, &b}));
  EXPECT_EQ(CellMembers(horde, 2, 0), (std::vector<ISeperation*>{&c}));
  EXPECT_EQ(horde.cells.x[static_cast<std::size_t>(c.gridSlot)], -7.0f);
  EXPECT_EQ(horde.cells.SlotOf(outside), -1);
  EXPECT_EQ(horde.cells.SlotOf(dead), -1);

  // A second rebuild clears the cells before refilling them.
  c.pos = {-10.0f, 0.0f, 0.0f};
  horde.RebuildAreas();
  EXPECT_TRUE(CellMembers(horde, 2, 0).empty());
  EXPECT_EQ(CellMembers(horde, 0, 0), (std::vector<ISeperation*>{&a, &c, &b}));
}

// A rebuild fills only the rows between its first and last member; what earlier fillings left in
// other rows must read as empty, from the grid's first row to its last.
TEST_F(MainGroupTest, RowsTheMembersLeftReadEmptyAtTheNextRebuild) {
  MainGroup& horde = BuildRun(-100.0f);
  horde.areaOffset = {-10.0f, 0.0f, 0.0f};
  const auto rowZ = [](int h) { return 2.0f * static_cast<float>(h); };
  TestMember a({-10.0f, 0.0f, 0.0f}), b({0.0f, 0.0f, 0.0f});
  horde.units = {&a, &b};
  struct Phase {
    int rowA, rowB;
  };
  for (const Phase& p : std::vector<Phase>{{0, 99}, {40, 41}, {99, 99}, {0, 0}, {7, 60}}) {
    a.pos.z = rowZ(p.rowA);
    b.pos.z = rowZ(p.rowB);
    horde.RebuildAreas();
    for (int h = 0; h < horde.areaHeightCount; ++h) {
      const std::string at = "rows " + std::to_string(p.rowA) + "," + std::to_string(p.rowB) +
                             ", row " + std::to_string(h);
      std::vector<ISeperation*> atA, atB;
      horde.CollectUnits(glm::vec3(-10.0f, 0.0f, rowZ(h)), 0, atA);
      horde.CollectUnits(glm::vec3(0.0f, 0.0f, rowZ(h)), 0, atB);
      EXPECT_EQ(atA, h == p.rowA ? std::vector<ISeperation*>{&a} : std::vector<ISeperation*>{})
          << at;
      EXPECT_EQ(atB, h == p.rowB ? std::vector<ISeperation*>{&b} : std::vector<ISeperation*>{})
          << at;
      std::size_t inRow = 0;
      for (int w = 0; w < horde.areaWidthCount; ++w) inRow += CellMembers(horde, w, h).size();
      EXPECT_EQ(inRow, (h == p.rowA ? 1u : 0u) + (h == p.rowB ? 1u : 0u)) << at;
    }
  }
}

// Between rebuilds the sweep reads the packed entries: a member outside the horde that moved
// since (a box hit point) is copied in again first; the zombies write their own in the sweep.
TEST_F(MainGroupTest, EntriesAreCurrentWhenTheSweepReadsThem) {
  MainGroup& horde = BuildRun(-100.0f);
  TestMember box({0.0f, 0.0f, -95.0f});
  horde.AddSeperateUnit(&box);
  Tick(horde);
  const int slot = horde.cells.SlotOf(box);
  ASSERT_GE(slot, 0);
  box.pos = {0.5f, 0.0f, -95.5f};
  box.seperation = 2.0f;

  horde.RefreshEntries();

  const auto k = static_cast<std::size_t>(slot);
  EXPECT_EQ(horde.cells.x[k], 0.5f);
  EXPECT_EQ(horde.cells.z[k], -95.5f);
  EXPECT_EQ(horde.cells.seperationRadius[k], 2.0f);
}

// Zombies come from a pool that outlives a run: the next run's horde takes back the very
// objects, still carrying their places in the last run's grid. Those places must count for
// nothing there: no write through them, and no one left out of a cell because its last place
// came from a rebuild the new grid happens to be counting too.
TEST_F(MainGroupTest, ANewRunsGridIgnoresThePlacesItsZombiesHadInTheLastRun) {
  // One tick: the last run's zombies then carry the mark of its first rebuild, which is what
  // the new grid's first rebuild would count as, were each grid to count from zero.
  MainGroup* horde = &BuildRun(-100.0f);
  Tick(*horde);
  const std::vector<EnemyUnit*> lastRun = horde->enemies;

  game->SetHorde(nullptr);  // hands its zombies back, to be taken again from the next frame
  Platform::Time::BeginFrame(0.02f);
  horde = &BuildRun(-100.0f);
  ASSERT_FALSE(std::ranges::none_of(horde->enemies, [&](EnemyUnit* e) {
    return std::ranges::count(lastRun, e) > 0;
  })) << "the second horde should reuse pooled zombies";
  for (int t = 0; t < 3; ++t) {
    Tick(*horde);  // under AddressSanitizer, a write through an old place stops here
    for (EnemyUnit* e : horde->enemies) {
      const Area* area = e->GetArea();
      if (!e->IsAlive() || !area) continue;
      EXPECT_EQ(std::ranges::count(CellMembers(*horde, area->w, area->h), e), 1)
          << "tick " << t << ", zombie at " << e->SPos().x << "," << e->SPos().z;
    }
  }
}

// A horde too large for the caches is swept in batches, each fetched ahead while the one before
// it is stepped: every zombie is still stepped once, those of the short last batch too.
TEST_F(MainGroupTest, ALargeHordeStepsEveryZombieOnce) {
  RunState& run = GameSession::Current().Run();
  const int size = run.hordeSize;
  run.hordeSize = static_cast<int>(MainGroup::kCachedZombies) + 2 * MainGroup::kBatch + 5;
  MainGroup& horde = BuildRun(-100.0f);
  run.hordeSize = size;
  ASSERT_GT(horde.enemies.size(), MainGroup::kCachedZombies);
  const std::vector<EnemyUnit*> zombies = horde.enemies;
  for (const EnemyUnit* e : zombies) ASSERT_EQ(e->atkTimer, 0.0f);
  Tick(horde, 0.02f);
  ASSERT_EQ(horde.enemies, zombies);
  // Each step counts its zombie's attack timer down by the frame time, once.
  for (const EnemyUnit* e : zombies) EXPECT_EQ(e->atkTimer, -0.02f);
}

TEST_F(MainGroupTest, SpeedFactorsFromSquadSizeAndLag) {
  struct Base {
    int users, near;
    float expected;
  };
  for (const Base& c : std::vector<Base>{{1, 20, 0.6f},
                                         {1, 10, 0.6f},
                                         {1, 9, 0.8f},
                                         {3, 20, 0.68f},
                                         {6, 9, 1.0f},
                                         {40, 0, 1.0f},
                                         {0, 20, 0.56f},
                                         {0, 9, 0.76f}})
    EXPECT_NEAR(MainGroup::BaseSpeed(c.users, c.near), c.expected, 1e-6f)
        << c.users << " users, " << c.near << " near";

  struct Lag {
    float offset, expected;
  };
  for (const Lag& c : std::vector<Lag>{{30.0f, 0.75f},
                                       {21.0f, 0.75f},
                                       {16.0f, 0.5f},
                                       {6.0f, 0.0f},
                                       {2.0f, 0.0f},
                                       {-10.0f, 0.2f}})
    EXPECT_NEAR(MainGroup::SpeedBonus(0.6f, 50.0f + c.offset, 50.0f), 0.6f + c.expected, 1e-6f)
        << c.offset;
}

TEST_F(MainGroupTest, StrayIsKilledAndCountedOnTheNextUpdateOnceReady) {
  MainGroup& horde = BuildRun(-100.0f);
  horde.SetReady();
  EnemyUnit* stray = horde.enemies[0];
  stray->ApplyPos({10.6f, 0.0f, 0.0f});
  Tick(horde);
  EXPECT_FALSE(stray->IsAlive());
  EXPECT_EQ(horde.TotalKill(), 0);
  EXPECT_EQ(horde.enemies.size(), 500u);
  Tick(horde);
  EXPECT_EQ(horde.TotalKill(), 1);
  // Nobody within 37 units of the anchor: no farthest target, so no refill.
  EXPECT_EQ(horde.lastEnemy, nullptr);
  EXPECT_EQ(horde.enemies.size(), 499u);
}

TEST_F(MainGroupTest, WhileLoadingNearZombiesVanishUncountedAndRefillIsFivePerFrame) {
  MainGroup& horde = BuildRun(-10.0f);  // rows below z = 5 are within 15 of the anchor
  Tick(horde);
  int killed = 0;
  for (const EnemyUnit* e : horde.enemies) killed += e->IsAlive() ? 0 : 1;
  ASSERT_GT(killed, 50);
  EXPECT_EQ(horde.enemies.size(), 500u);  // full: nothing refilled yet
  for (const EnemyUnit* e : horde.enemies) {
    if (e->IsAlive()) {
      EXPECT_GE(e->SPos().z, -10.0f + 15.0f);
    }
  }

  Tick(horde);
  EXPECT_EQ(horde.TotalKill(), 0);
  ASSERT_NE(horde.lastEnemy, nullptr);
  EXPECT_EQ(horde.enemies.size(), 500u - killed + 5u);
}

TEST_F(MainGroupTest, NearestAndFarthestWithinLimit) {
  MainGroup& horde = BuildRun(-20.0f);  // limitMax = 17
  horde.SetReady();
  Tick(horde);
  ASSERT_NE(horde.firstEnemy, nullptr);
  ASSERT_NE(horde.lastEnemy, nullptr);
  float minZ = 1e9f, maxZ = -1e9f;
  for (const EnemyUnit* e : horde.enemies) {
    if (!e->IsAlive()) continue;
    minZ = std::min(minZ, e->SPos().z);
    if (e->SPos().z < 17.0f) maxZ = std::max(maxZ, e->SPos().z);
  }
  EXPECT_EQ(horde.firstEnemy->SPos().z, minZ);
  EXPECT_EQ(horde.lastEnemy->SPos().z, maxZ);
  EXPECT_EQ(horde.enemyMinZ, minZ);
  EXPECT_EQ(horde.enemyMaxZ, maxZ);
  EXPECT_EQ(horde.limitMax, 17.0f);
  EXPECT_EQ(horde.areaOffset, glm::vec3(-10.0f, 0.0f, -22.0f));
}

TEST_F(MainGroupTest, TargetNeedsANearZombieAndAlternatesWithSeedParity) {
  MainGroup& horde = BuildRun(-100.0f);
  horde.anchorZ = 10.0f;
  horde.firstEnemy = horde.enemies[0];
  horde.lastEnemy = horde.enemies[1];
  horde.enemyMinZ = 13.5f;
  EXPECT_EQ(horde.GetTarget(0), nullptr);
  EXPECT_EQ(horde.GetTarget(1), nullptr);
  horde.enemyMinZ = 13.0f;
  for (int seed : {0, 2, 1000, -4}) EXPECT_EQ(horde.GetTarget(seed), horde.enemies[0]) << seed;
  for (int seed : {1, 3, 1001, -3}) EXPECT_EQ(horde.GetTarget(seed), horde.enemies[1]) << seed;
  horde.lastEnemy = nullptr;
  EXPECT_EQ(horde.GetTarget(1), nullptr);
}

TEST_F(MainGroupTest, BossComesPastEachMilestoneAndItsDeathEndsANormalRun) {
  MainGroup& horde = BuildRun(-100.0f);
  horde.SetReady();
  horde.SetTotalKill(2000);
  Tick(horde);
  EXPECT_EQ(horde.bossCount, 0);

  horde.SetTotalKill(2001);
  Tick(horde);
  ASSERT_EQ(horde.bossCount, 1);
  EXPECT_EQ(horde.bossIdx, 4000);
  ASSERT_TRUE(horde.enemies.back()->IsBoss());
  EnemyUnit* boss = horde.enemies.back();
  EXPECT_EQ(boss->SPos(), glm::vec3(0.0f, 0.0f, -100.0f + 100.0f));
  EXPECT_EQ(horde.units.back(), boss);

  horde.SetTotalKill(5000);
  Tick(horde);
  EXPECT_EQ(CountBosses(horde), 1);  // none while one lives

  boss->Kill();
  Tick(horde);
  EXPECT_EQ(horde.TotalKill(), 5001);
  EXPECT_EQ(horde.bossIdx, 6000);
  EXPECT_EQ(horde.bossCount, 0);
  EXPECT_TRUE(horde.hasDone);
  EXPECT_EQ(CountBosses(horde), 0);

  horde.enemies[0]->Kill();  // no longer counted
  Tick(horde);
  Tick(horde);
  EXPECT_EQ(horde.TotalKill(), 5001);

  horde.SetTotalKill(6001);
  Tick(horde);
  EXPECT_EQ(horde.bossCount, 1);
  EXPECT_EQ(horde.bossIdx, 8000);
}

// The HUD reads the live boss from the horde; it must be what a scan of the zombie list finds.
const EnemyUnit* ScanForLiveBoss(const MainGroup& horde) {
  for (const EnemyUnit* e : horde.enemies)
    if (e->IsBoss() && e->IsAlive()) return e;
  return nullptr;
}

TEST_F(MainGroupTest, LiveBossFollowsBossesThatComeDieAndComeAgain) {
  GameManager::Mode = GameMode::Endless;
  MainGroup& horde = BuildRun(-100.0f);
  horde.SetReady();
  EXPECT_EQ(horde.LiveBoss(), nullptr);
  for (int round = 0; round < 3; ++round) {
    horde.SetTotalKill(horde.bossIdx + 1);
    Tick(horde);
    const EnemyUnit* boss = horde.LiveBoss();
    ASSERT_NE(boss, nullptr) << round;
    EXPECT_EQ(boss, ScanForLiveBoss(horde)) << round;
    Tick(horde);
    EXPECT_EQ(horde.LiveBoss(), boss) << round;

    horde.enemies.front()->Kill();  // a zombie dies; the boss stays
    EXPECT_EQ(horde.LiveBoss(), boss) << round;
    const_cast<EnemyUnit*>(boss)->Kill();  // dying: still listed until the next update
    EXPECT_EQ(horde.LiveBoss(), nullptr) << round;
    EXPECT_EQ(ScanForLiveBoss(horde), nullptr) << round;
    Tick(horde);  // gone from the list, its object back in the pool for the next boss
    EXPECT_EQ(horde.LiveBoss(), nullptr) << round;
    EXPECT_EQ(horde.bossCount, 0) << round;
    Tick(horde);
  }

  // Two at once, made directly: the first in the list that lives, as a scan finds it.
  horde.CreateBoss();
  horde.CreateBoss();
  EnemyUnit* first = horde.enemies[horde.enemies.size() - 2];
  EnemyUnit* second = horde.enemies.back();
  ASSERT_TRUE(first->IsBoss() && second->IsBoss());
  EXPECT_EQ(horde.LiveBoss(), first);
  first->Kill();
  EXPECT_EQ(horde.LiveBoss(), second);
  Tick(horde);
  EXPECT_EQ(horde.LiveBoss(), second);
  EXPECT_EQ(horde.LiveBoss(), ScanForLiveBoss(horde));
  second->Kill();
  Tick(horde);
  EXPECT_EQ(horde.LiveBoss(), nullptr);
}

TEST_F(MainGroupTest, EndlessBossDeathLeavesTheRunGoingAndRaisesZombieHealth) {
  GameManager::Mode = GameMode::Endless;
  MainGroup& horde = BuildRun(-100.0f);
  for (const EnemyUnit* e : horde.enemies) {  // before the first boss: no bonus
    EXPECT_GE(e->Hp(), 40);
    EXPECT_LE(e->Hp(), 59);
  }
  horde.SetReady();
  horde.SetTotalKill(2001);
  Tick(horde);
  horde.enemies.back()->Kill();
  Tick(horde);
  EXPECT_FALSE(horde.hasDone);
  EXPECT_EQ(horde.bossIdx, 6000);
  const std::size_t before = horde.enemies.size();
  for (int i = 0; i < 20; ++i) horde.CreateNormal({0.0f, 0.0f, 20.0f});
  for (std::size_t i = before; i < horde.enemies.size(); ++i) {
    EXPECT_GE(horde.enemies[i]->Hp(), 46);
    EXPECT_LE(horde.enemies[i]->Hp(), 65);
  }
}

TEST_F(MainGroupTest, ScrollingWallFarBehindJumpsTowardsTheSquad) {
  Platform::Node* node = scene.CreateNode("Scroller");
  node->SetPosition({0.0f, 0.0f, 25.0f});
  node->SetLocalScale({1.0f, 1.0f, 2.0f});
  auto* wall = node->AddComponent<PermanentWall>();
  MainGroup& horde = BuildRun(-100.0f);
  ASSERT_EQ(horde.permWalls, std::vector<PermanentWall*>{wall});
  ASSERT_EQ(wall->units.size(), 3u);
  EXPECT_EQ(horde.units.size(), 503u);

  Tick(horde);  // 25 > -100 + 120
  EXPECT_FLOAT_EQ(wall->PosZ(), -175.0f);
  EXPECT_FLOAT_EQ(wall->units[0]->SPos().z, -175.0f);
  Tick(horde);  // -175 is not beyond -20
  EXPECT_FLOAT_EQ(wall->PosZ(), -175.0f);
}

TEST_F(MainGroupTest, AddedBlockWallHoldsTheWayWithItsPointsFromTheNextRebuild) {
  MainGroup& horde = BuildRun(-100.0f);
  Platform::Node* node = scene.CreateNode("GateWall");
  node->SetLocalScale({1.0f, 1.0f, 4.0f});
  node->SetRotation(glm::quatLookAtLH(glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  auto* wall = node->AddComponent<BlockWall>();
  wall->Init(glm::vec3(-9.5f, 0.0f, -90.0f), false);
  horde.AddBlockWall(wall);
  ASSERT_EQ(horde.tempWalls, std::vector<BlockWall*>{wall});
  ASSERT_EQ(wall->units.size(), 5u);
  EXPECT_EQ(horde.units.size(), 505u);
  EXPECT_EQ(wall->units[4]->SPos(), glm::vec3(-5.5f, 0.0f, -90.0f));
  EXPECT_TRUE(Utils::LoopThroughUnits(wall->units[0]->SPos(), 0).empty());

  Tick(horde);
  const std::vector<ISeperation*>& found = Utils::LoopThroughUnits({-5.5f, 0.0f, -90.0f}, 0);
  EXPECT_NE(std::find(found.begin(), found.end(), wall->units[4]), found.end());

  // Hits stop at the wall's points without hurting them; a zombie takes them.
  for (ISeperation* point : wall->units) EXPECT_EQ(point->AsDamageReceiver(), nullptr);
  EnemyUnit* zombie = horde.enemies.front();
  EXPECT_EQ(static_cast<ISeperation*>(zombie)->AsDamageReceiver(),
            static_cast<IDamageReceiver*>(zombie));
}

}  // namespace
}  // namespace Ostrel::Kv
