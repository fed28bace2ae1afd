/*
 * Runs a squad through its life without a horde: forming up, steering, losing soldiers, passing
 * gates, using items and firing. MakeGroup builds and settles a group, and tests then advance it
 * with Update, which moves the squad, sweeps out the dead and counts the timers down. Hold feeds a
 * finger position into the input for the steering tests. Settling already moves the squad forward,
 * so positions are compared with the group's own position or taken locally. Until a test sets
 * isReady, soldiers do not fire and no distance is counted.
 */
#include "squad/user_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "combat/projectile.h"
#include "foundation/game_session.h"
#include "foundation/run_state.h"
#include "horde/enemy_unit.h"
#include "platform/device/input.h"
#include "services/user_data.h"
#include "squad/squad_scene.h"
#include "squad/user_unit.h"
#include "support/case_name.h"

namespace Ostrel::Kv {
namespace {

using Platform::Input::FingerDown;
using Platform::Input::FingerUp;

class UserGroupTest : public SquadScene {
 protected:
  UserGroup& MakeGroup(int soldiers) {
    group = std::make_unique<UserGroup>(squad, nullptr, camera);
    // The constructor brings the first soldier, so only the others are spawned.
    if (soldiers > 1) group->Spawn(soldiers - 1);
    Settle();
    return *group;
  }
  // Lets every slot move finish.
  void Settle() {
    // Half a second in total, more than the third of a second a glide takes.
    for (int i = 0; i < 4; ++i) group->Update(0.125f);
  }
  void Hold(float screenX) {
    FingerDown(1, {screenX, 500.0f});
    // The touch is read per input frame, so a new frame has to begin before the group's next
    // Update.
    Platform::Input::BeginFrame();
  }

  std::unique_ptr<UserGroup> group;
};

// The sizes fit as many columns as the rounded up square root of the head count, then as many rows
// as are needed: 5 soldiers give 3 columns and 2 rows, 10 give 4 and 3. Cells are 1.5 apart and
// centred on the squad.
struct LayoutCase {
  int soldiers, columns, rows;
  float width;
  std::vector<glm::vec3> slots;  // local positions in list order
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.soldiers << "Soldiers";
}

// The base already is a gtest Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in Test a second time.
class UserGroupLayoutTest : public UserGroupTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(UserGroupLayoutTest, FillsRowsFromTheHordeSideWithAShortLastRowOnTheLeft) {
  const LayoutCase& c = GetParam();
  UserGroup& g = MakeGroup(c.soldiers);
  EXPECT_EQ(g.gWidth, c.columns);
  EXPECT_EQ(g.gHeight, c.rows);
  EXPECT_FLOAT_EQ(g.Width(), c.width);
  EXPECT_FLOAT_EQ(g.Height(), 1.5f * static_cast<float>(c.rows));
  ASSERT_EQ(g.Total(), c.soldiers);
  // With 16 soldiers no slots are listed, so just the size of the formation is checked. In the
  // other rows slot 4 of 5, for example, is row 1, column 1: x 0, z -0.75.
  for (size_t k = 0; k < c.slots.size(); ++k) {
    const glm::vec3 p = g.units[k]->LocalPos();
    EXPECT_FLOAT_EQ(p.x, c.slots[k].x) << "slot " << k;
    EXPECT_FLOAT_EQ(p.z, c.slots[k].z) << "slot " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, UserGroupLayoutTest,
                         testing::Values(LayoutCase{1, 1, 1, 1.5f, {{0, 0, 0}}},
                                         LayoutCase{2, 2, 1, 3.0f, {{-0.75f, 0, 0}, {0.75f, 0, 0}}},
                                         LayoutCase{5,
                                                    3,
                                                    2,
                                                    4.5f,
                                                    {{-1.5f, 0, 0.75f},
                                                     {0, 0, 0.75f},
                                                     {1.5f, 0, 0.75f},
                                                     {-1.5f, 0, -0.75f},
                                                     {0, 0, -0.75f}}},
                                         LayoutCase{10,
                                                    4,
                                                    3,
                                                    6.0f,
                                                    {{-2.25f, 0, 1.5f},
                                                     {-0.75f, 0, 1.5f},
                                                     {0.75f, 0, 1.5f},
                                                     {2.25f, 0, 1.5f},
                                                     {-2.25f, 0, 0},
                                                     {-0.75f, 0, 0},
                                                     {0.75f, 0, 0},
                                                     {2.25f, 0, 0},
                                                     {-2.25f, 0, -1.5f},
                                                     {-0.75f, 0, -1.5f}}},
                                         LayoutCase{16, 4, 4, 6.0f, {}}),
                         Testing::NameAsPrinted());

TEST_F(UserGroupTest, NewSoldiersGlideFromTheCentreInAThirdOfASecond) {
  UserGroup& g = MakeGroup(1);
  g.Spawn(1);
  UserUnit* fresh = g.units[1];
  EXPECT_FLOAT_EQ(fresh->LocalPos().x, 0.0f);
  // Half of the 1/3 s glide, so half of the way to 0.75.
  g.Update(1.0f / 6.0f);  // the move entry is created at spawn, first advanced now
  EXPECT_NEAR(fresh->LocalPos().x, 0.375f, 1e-5f);
  g.Update(1.0f / 6.0f);
  EXPECT_FLOAT_EQ(fresh->LocalPos().x, 0.75f);
  g.Update(0.1f);
  EXPECT_TRUE(g.rearrangedUnits.empty());
}

// The speeds fit 16 less 1.2 per soldier: 14.8 for 1, 10 for 5, 4 for 10. The limit is the road's
// half width of 10.5 less half the squad's width: 5 soldiers are 4.5 wide, so 10.5 - 2.25 = 8.25.
struct SteerCase {
  int soldiers;
  float speed;  // per second
  float clamp;  // |x| limit
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const SteerCase& c, std::ostream* os) {
  *os << c.soldiers << "Soldiers";
}

class UserGroupSteerTest : public UserGroupTest, public testing::WithParamInterface<SteerCase> {};

TEST_P(UserGroupSteerTest, SlidesAtAHeadCountSpeedAndStaysOnTheRoad) {
  const SteerCase& c = GetParam();
  UserGroup& g = MakeGroup(c.soldiers);
  Hold(1080.0f);  // right edge: target +10.5
  g.Update(0.25f);
  EXPECT_NEAR(g.Pos().x, c.speed * 0.25f, 1e-4f);
  EXPECT_NEAR(squad->Position().x, g.Pos().x, 1e-5f);
  // Five seconds are enough even for the slowest squad, which covers 20 units at 4 per second and
  // needs 15 to cross from one limit to the other.
  for (int i = 0; i < 20; ++i) g.Update(0.25f);
  EXPECT_FLOAT_EQ(g.Pos().x, c.clamp);
  Platform::Input::FingerMove(1, {0.0f, 500.0f});
  Platform::Input::BeginFrame();
  for (int i = 0; i < 20; ++i) g.Update(0.25f);
  EXPECT_FLOAT_EQ(g.Pos().x, -c.clamp);
}

INSTANTIATE_TEST_SUITE_P(HeadCounts, UserGroupSteerTest,
                         testing::Values(SteerCase{1, 14.8f, 9.75f}, SteerCase{5, 10.0f, 8.25f},
                                         SteerCase{10, 4.0f, 7.5f}),
                         Testing::NameAsPrinted());

TEST_F(UserGroupTest, StopsOnTheTargetAndDoesNotSteerWithoutAFinger) {
  UserGroup& g = MakeGroup(1);
  // The screen's 1080 pixels span 21 world units with 540 in the middle, so one unit is 1080 / 21
  // pixels.
  Hold(540.0f + 1080.0f / 21.0f);  // one world unit right of the centre
  g.Update(0.25f);
  EXPECT_NEAR(g.Pos().x, 1.0f, 1e-5f);  // would have gone 3.7, stops on the target
  g.Update(0.25f);
  EXPECT_NEAR(g.Pos().x, 1.0f, 1e-5f);

  // The finger is lifted at the left edge; if that point still counted as a target, the squad
  // would slide towards -10.5.
  FingerUp(1, {0.0f, 0.0f});
  Platform::Input::BeginFrame();
  Platform::Input::BeginFrame();
  g.Update(0.25f);
  EXPECT_NEAR(g.Pos().x, 1.0f, 1e-5f);
}

TEST_F(UserGroupTest, AdvancesWithTheCameraRigButCountsDistanceOnlyWhenReady) {
  UserGroup& g = MakeGroup(1);
  Platform::Node* rig = camera->GetNode()->Parent();
  const float z0 = g.Pos().z;
  const float rig0 = rig->Position().z;
  g.Update(0.5f);
  // The squad runs towards negative z at 4 units per second, so half a second is 2 units.
  EXPECT_FLOAT_EQ(g.Pos().z, z0 - 2.0f);
  EXPECT_FLOAT_EQ(squad->Position().z, z0 - 2.0f);
  EXPECT_FLOAT_EQ(g.MoveDist(), 0.0f);
  g.isReady = true;
  g.Update(0.5f);
  // Only the second half second counts, although the squad and the rig have moved 4 units by now.
  EXPECT_FLOAT_EQ(g.MoveDist(), 2.0f);
  EXPECT_FLOAT_EQ(rig->Position().z, rig0 - 4.0f);
  EXPECT_FLOAT_EQ(rig->Position().x, 0.0f);
}

TEST_F(UserGroupTest, AFallenSoldiersSlotGoesToOneFromTheBack) {
  UserGroup& g = MakeGroup(9);
  // A copy, because the sweep reorders the group's own list.
  std::vector<UserUnit*> byOldId = g.units;
  const int first = byOldId[0]->id;
  byOldId[0]->GetKilled();
  byOldId[1]->GetKilled();
  // A step of zero time still sweeps out the dead and hands their ids on, without using up the
  // wait before re-forming.
  g.Update(0.0f);

  ASSERT_EQ(g.Total(), 7);
  EXPECT_EQ(g.units[0], byOldId[7]);  // took id first
  EXPECT_EQ(g.units[1], byOldId[8]);  // took id first + 1
  EXPECT_EQ(g.units[0]->id, first);
  EXPECT_EQ(g.units[1]->id, first + 1);
  EXPECT_TRUE(g.units[0]->isTransitioning);
  EXPECT_FLOAT_EQ(g.rearrangeTimer, 1.5f);

  const glm::vec3 before = byOldId[4]->LocalPos();
  g.Update(1.0f);
  EXPECT_EQ(g.units[0]->LocalPos(), byOldId[7]->LocalPos());  // still waiting
  g.Update(0.5f);                                             // the single re-forming
  Settle();
  // Seven soldiers still need 3 columns and 3 rows, so the formation keeps its shape and those who
  // kept their slots, such as number 4, do not move.
  EXPECT_EQ(g.gWidth, 3);
  EXPECT_EQ(g.gHeight, 3);
  EXPECT_FLOAT_EQ(g.units[0]->LocalPos().x, -1.5f);
  EXPECT_FLOAT_EQ(g.units[0]->LocalPos().z, 1.5f);
  EXPECT_FLOAT_EQ(g.units[1]->LocalPos().x, 0.0f);
  EXPECT_FLOAT_EQ(g.units[1]->LocalPos().z, 1.5f);
  EXPECT_EQ(byOldId[4]->LocalPos(), before);
  EXPECT_FALSE(g.units[0]->isTransitioning);
}

struct GateCase {
  int soldiers;
  BuffType type;
  int value;
  int after;
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const GateCase& c, std::ostream* os) {
  *os << c.soldiers << "Soldiers" << Testing::CaseName(c.type) << c.value;
}

class UserGroupGateTest : public UserGroupTest, public testing::WithParamInterface<GateCase> {};

TEST_P(UserGroupGateTest, ChangesTheHeadCount) {
  const GateCase& c = GetParam();
  UserGroup& g = MakeGroup(c.soldiers);
  g.AddBuff(c.type, c.value);
  g.Update(0.0f);  // the dead leave the list
  EXPECT_EQ(g.Total(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, UserGroupGateTest,
    testing::Values(GateCase{3, BuffType::Multifly, 2, 6}, GateCase{3, BuffType::Plus, 4, 7},
                    GateCase{7, BuffType::Divide, 2, 3}, GateCase{1, BuffType::Divide, 2, 0},
                    GateCase{2, BuffType::Minus, 3, 0}, GateCase{5, BuffType::Minus, 2, 3},
                    GateCase{4, BuffType::Divide, 0, 4}, GateCase{4, BuffType::Turret, 1, 4}),
    Testing::NameAsPrinted());

TEST_F(UserGroupTest, TheBackRowsDieFirst) {
  UserGroup& g = MakeGroup(5);
  // Copied so that the soldiers can still be checked by their old places.
  std::vector<UserUnit*> before = g.units;
  g.Remove(2);
  EXPECT_TRUE(before[2]->IsAlive());
  EXPECT_FALSE(before[3]->IsAlive());
  EXPECT_FALSE(before[4]->IsAlive());
  // The dead stay in the list until an Update, so Total may exceed the number alive.
  EXPECT_EQ(g.Total(), 5);  // until the next sweep
}

TEST_F(UserGroupTest, SpawningSetsTheZombieHealthFactor) {
  UserGroup& g = MakeGroup(4);
  EXPECT_FLOAT_EQ(GameSession::Current().Run().bonusHp, 1.0f);
  g.Spawn(10);
  // The factor follows the head count at the time of a spawn: 4 soldiers leave it at 1.0, 14 raise
  // it to 1.2.
  EXPECT_FLOAT_EQ(GameSession::Current().Run().bonusHp, 1.2f);
  g.Remove(14);
  g.Update(0.0f);
  EXPECT_FLOAT_EQ(GameSession::Current().Run().bonusHp, 1.2f);  // losses do not lower it
  g.AddBuff(BuffType::Multifly, 2);                             // nobody to double
  EXPECT_EQ(g.Total(), 0);
  EXPECT_EQ(g.gWidth, 0);
  EXPECT_FLOAT_EQ(GameSession::Current().Run().bonusHp, 1.0f);
}

TEST_F(UserGroupTest, StatGatesBuffTheWholeSquad) {
  UserGroup& g = MakeGroup(2);
  g.AddBuff(BuffType::Damage, 1);
  // Joins after the gate and must still get the bonus, as the buffs belong to the group and not to
  // single soldiers.
  g.Spawn(1);
  for (UserUnit* u : g.units) EXPECT_EQ(u->Attack(), 60);
}

TEST_F(UserGroupTest, ItemsSpendStockAndRestartTheirTimers) {
  UserGroup& g = MakeGroup(1);
  UserData::SetWallPhasing(2);
  UserData::SetMineWalker(1);
  g.PhaseWall();
  g.Update(7.0f);
  EXPECT_TRUE(g.HasWallPhasing());
  g.PhaseWall();  // 3 s left: back to a fresh 10
  // The timer restarts rather than adds up, so it is 10 and not 13, yet the second use still costs
  // one from stock.
  EXPECT_FLOAT_EQ(g.wallPhasingTimer, 10.0f);
  EXPECT_EQ(UserData::WallPhasing(), 0);
  g.WalkMine();
  g.Update(10.0f);
  EXPECT_FALSE(g.HasMineWalker());
  EXPECT_EQ(UserData::MineWalker(), 0);

  const int grenades = UserData::Grenade();
  g.ThrowGrenade();
  EXPECT_EQ(UserData::Grenade(), grenades - 1);
  // The run is not ready, so no soldier has fired and the grenade is the only projectile.
  ASSERT_EQ(game->Projectiles().size(), 1u);
  EXPECT_EQ(game->Projectiles()[0]->Attack(), 4000);
}

TEST_F(UserGroupTest, AHealthKitIsOnlyUsableWhenSomeoneIsHurt) {
  UserGroup& g = MakeGroup(3);
  EXPECT_FALSE(g.CanUseHealthKit());
  g.units[1]->GetDamage(10, glm::vec3(0.0f));
  EXPECT_TRUE(g.CanUseHealthKit());
  const int kits = UserData::HealthKit();
  g.UseHealthKit();
  EXPECT_EQ(UserData::HealthKit(), kits - 1);
  // The kit makes up the 10 points lost, which leaves nobody hurt and the next kit unusable.
  EXPECT_EQ(g.units[1]->Hp(), 50);
  EXPECT_FALSE(g.CanUseHealthKit());
}

TEST_F(UserGroupTest, LookupsMapPositionsToFormationCells) {
  UserGroup& g = MakeGroup(4);  // 2 x 2 around the origin
  const glm::vec3 c = g.Pos();
  EXPECT_EQ(g.FindNearstUnit(c + glm::vec3(-0.75f, 0, 0.75f)), g.units[0]);  // 0.5 rounds to 0
  EXPECT_EQ(g.FindNearstUnit(c + glm::vec3(1.0f, 0, 0.75f)), g.units[1]);
  // Row 1, column 1 of a grid two wide: 1 * 2 + 1 = 3.
  EXPECT_EQ(g.FindNearstUnit(c + glm::vec3(0.8f, 0, -1.0f)), g.units[3]);
  EXPECT_EQ(g.FindNearstUnit(c + glm::vec3(-50.0f, 0, 50.0f)), g.units[0]);  // clamped
  EXPECT_EQ(g.FindNearstUnit(c + glm::vec3(50.0f, 0, -50.0f)), g.units[3]);

  const glm::vec3 p = g.units[2]->Pos();
  // The point is 0.79 from soldier 2 but just 0.71 from soldier 3 in the next column, so the
  // lookup does not pick the nearest: soldier 2 is found although another is closer.
  EXPECT_EQ(g.FindUnit(p + glm::vec3(0.79f, 0, 0)), g.units[2]);
  EXPECT_EQ(g.FindUnit(p + glm::vec3(0.0f, 0.8f, 0.0f)), nullptr);  // exactly 0.8 away
}

TEST_F(UserGroupTest, SoldiersFireOnlyOnceTheRunIsReady) {
  UserGroup& g = MakeGroup(1);
  // A whole second before the run is ready must not count towards the first shot, or it would come
  // at once when isReady is set.
  g.Update(1.0f);
  EXPECT_TRUE(game->Projectiles().empty());
  g.isReady = true;
  g.Update(0.19f);
  EXPECT_TRUE(game->Projectiles().empty());
  g.Update(0.02f);  // 0.2 s of ready time: the first shot, straight back at the horde
  ASSERT_EQ(game->Projectiles().size(), 1u);
  EXPECT_EQ(game->Projectiles()[0]->direction, glm::vec3(0, 0, 1));
}

}  // namespace
}  // namespace Ostrel::Kv
