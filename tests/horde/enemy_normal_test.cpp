/*
 * Checks a zombie from creation to reuse: drawn stats, damage and rounding, corpses, walking,
 * biting, the switch to its engaged body and the return to the pool. A step takes the frame time,
 * the z of the anchor and a speed bonus; it moves the logical position (SPos), and the displayed
 * one (Pos) glides after it. Anim turns a walking zombie into an engaged one, so the chasing and
 * biting tests call it before stepping. The health bonus lives in the current session's run state,
 * which SetHp borrows and puts back.
 */
#include "horde/enemy_normal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/game_session.h"
#include "foundation/run_state.h"
#include "horde/flock.h"
#include "horde/horde_scene.h"
#include "platform/core/math.h"
#include "render/unit_dead.h"
#include "render/unit_dead_float.h"
#include "support/case_name.h"

namespace Ostrel::Kv {
namespace {

using Testing::FixedHit;

class EnemyNormalTest : public Testing::HordeScene {
 protected:
  EnemyNormal* Spawn(const glm::vec3& pos = {0.0f, 0.0f, 20.0f}, float bonus = 0.0f) {
    // Zombies of one test share the fixture's flock, passed by address; the bonus is added to the
    // drawn health.
    EnemyNormal* e = EnemyNormal::Create(PoolManager::GetObject("EnemyNormal"), &flock, bonus);
    e->ApplyPos(pos);
    return e;
  }
  // Brings the zombie to exactly hp with one plain hit at a bonus of 1.
  void SetHp(EnemyNormal* e, int hp) {
    // Saved because the bonus rescales health on a hit; at 1 the hit takes off just its own
    // amount. It is put back so that a test's own setting survives.
    const float bonus = GameSession::Current().Run().bonusHp;
    GameSession::Current().Run().bonusHp = 1.0f;
    // A zombie drawn with 57 that needs 45 gets a hit of 12; one drawn below hp gets a negative
    // amount.
    FixedHit prep(e->Hp() - hp, false, false);
    e->GetDamage(&prep);
    GameSession::Current().Run().bonusHp = bonus;
    // A failed assertion in a helper returns from the helper alone; the calling test runs on.
    ASSERT_EQ(e->Hp(), hp);
  }

  Flock flock;
};

TEST_F(EnemyNormalTest, CreationDrawsStatsInTheirRanges) {
  for (float bonus : {0.0f, 3.0f}) {
    // With a bonus of 3 the range 40 to 59 becomes 43 to 62, and maxHp has to include the bonus as
    // well.
    EnemyNormal* e = Spawn({1.0f, 0.0f, 5.0f}, bonus);
    EXPECT_TRUE(e->IsAlive());
    EXPECT_FALSE(e->IsBoss());
    EXPECT_GE(e->Hp(), 40 + static_cast<int>(bonus));
    EXPECT_LE(e->Hp(), 59 + static_cast<int>(bonus));
    EXPECT_EQ(e->maxHp, static_cast<float>(e->Hp()));
    EXPECT_GE(e->moveSpeed, 2.8f);
    EXPECT_LT(e->moveSpeed, 4.0f);
    EXPECT_GE(e->SeperationRadius(), 0.6f);
    EXPECT_LT(e->SeperationRadius(), 1.4f);
    EXPECT_EQ(e->Radius(), 1.0f);
    EXPECT_EQ(e->atkRange, 1.75f);
    EXPECT_EQ(e->timeBtwAtk, 1.0f);
    EXPECT_EQ(e->SPos(), glm::vec3(1.0f, 0.0f, 5.0f));
    EXPECT_EQ(e->transform->Position(), glm::vec3(1.0f, 0.0f, 5.0f));
    // Faces down the road, whatever the pooled node looked like.
    EXPECT_NEAR(e->transform->Forward().z, -1.0f, 1e-5f);
    EXPECT_TRUE(e->transform->GetChild(0)->ActiveFlag());
  }
}

struct DamageCase {
  const char* name;
  float bonusHp;
  int hp;
  int attack;
  bool crit;
  int hpAfter;  // meaningful while alive
  bool alive;
  std::string shown;
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

class EnemyNormalDamageTest : public EnemyNormalTest,
                              public testing::WithParamInterface<DamageCase> {};

TEST_P(EnemyNormalDamageTest, RemainingHealthAndShownNumber) {
  const DamageCase& c = GetParam();
  EnemyNormal* e = Spawn();
  // The preparing hit goes through GetDamage too, so the number checked below has to be the latest
  // one, not the only one.
  SetHp(e, c.hp);
  GameSession::Current().Run().bonusHp = c.bonusHp;
  FixedHit hit(c.attack, c.crit, false);
  e->GetDamage(&hit);

  EXPECT_EQ(e->IsAlive(), c.alive);
  if (c.alive) {
    EXPECT_EQ(e->Hp(), c.hpAfter);
  }
  HpLostUI* number = LastNumber();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->hpTxt->GetText(), c.shown);
  const Platform::Color expected =
      c.crit ? Platform::Color{1.0f, 0.0f, 0.0f, 1.0f} : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
  EXPECT_EQ(number->hpTxt->GetColor(), expected);
  EXPECT_FLOAT_EQ(number->FontSize(), c.crit ? 1.25f * 27.0f : 27.0f);
  // Scattered around the displayed position, at most 0.45 across and 0.25 along the road.
  EXPECT_LE(std::abs(number->position.x - e->Pos().x), 0.45f);
  EXPECT_LE(std::abs(number->position.z - e->Pos().z), 0.25f);
  EXPECT_EQ(number->position.y, e->Pos().y);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, EnemyNormalDamageTest,
    testing::Values(DamageCase{"OverkillShowsHealthLeft", 1.0f, 45, 50, false, 0, false, "-45"},
                    DamageCase{"CritRoundsHalfToEven", 1.0f, 7, 50, true, 0, false, "-18"},
                    DamageCase{"CritTieGoesDownToEven", 1.0f, 5, 50, true, 0, false, "-12"},
                    DamageCase{"BonusInflatesBeforeTheHit", 1.2f, 50, 50, false, 10, true, "-50"},
                    DamageCase{"BonusOneAndAHalfKeepsOne", 1.5f, 1, 50, false, 1, true, "-1"},
                    DamageCase{"BonusTwoAndAHalfKeepsOne", 2.5f, 1, 50, false, 1, true, "-1"},
                    DamageCase{"CritOfTwoKillsAtTwoAndAHalf", 2.5f, 1, 50, true, 0, false, "-2"},
                    DamageCase{"AboveTwoAndAHalfNothingKills", 2.6f, 1, 50, true, 1, true, "-2"},
                    DamageCase{"SmallHitOnFullHealth", 1.0f, 40, 15, false, 25, true, "-15"}),
    Testing::NameAsPrinted());

TEST_F(EnemyNormalTest, DeathLeavesOneCorpseAndIgnoresLaterHits) {
  EnemyNormal* e = Spawn({2.0f, 0.0f, 8.0f});
  FixedHit hit(1000, false, false);
  e->GetDamage(&hit);
  ASSERT_FALSE(e->IsAlive());
  const int numbers = NumberCount();
  e->GetDamage(&hit);
  EXPECT_EQ(NumberCount(), numbers);

  auto corpses = TimedOf<UnitDead>();
  ASSERT_EQ(corpses.size(), 1u);
  // A UnitDeadFloat is a UnitDead as well, so the type is checked to rule out the thrown corpse
  // that blasts leave.
  EXPECT_EQ(dynamic_cast<UnitDeadFloat*>(corpses[0]), nullptr);
  EXPECT_EQ(corpses[0]->tf->Name(), "EnemyDeadA [copy]");
  EXPECT_EQ(corpses[0]->tf->Position(), glm::vec3(2.0f, 0.0f, 8.0f));
  EXPECT_EQ(corpses[0]->animTime, 1.8f);
  EXPECT_EQ(corpses[0]->speed, 2.0f);
}

struct BlastCase {
  const char* name;
  glm::vec3 blast;
  const char* corpse;
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const BlastCase& c, std::ostream* os) {
  *os << c.name;
}

class EnemyNormalBlastTest : public EnemyNormalTest,
                             public testing::WithParamInterface<BlastCase> {};

TEST_P(EnemyNormalBlastTest, ThrownCorpseKeyAndPush) {
  const glm::vec3 at{0.0f, 0.0f, 10.0f};
  EnemyNormal* e = Spawn(at);
  FixedHit blast(1000, false, true, GetParam().blast);
  e->GetDamage(&blast);

  auto corpses = TimedOf<UnitDeadFloat>();
  ASSERT_EQ(corpses.size(), 1u);
  EXPECT_EQ(corpses[0]->tf->Name(), std::string(GetParam().corpse) + " [copy]");
  // Points from the blast to the zombie. For a blast on the very spot this has to be the zero
  // vector, not NaN, so that the first branch is taken and the division by push, which would be 0,
  // is avoided.
  const glm::vec3 d = Platform::Math::Normalize(at - GetParam().blast);
  const float push = glm::length(corpses[0]->pushDir);
  if (d == glm::vec3(0.0f)) {
    EXPECT_EQ(corpses[0]->pushDir, glm::vec3(0.0f));
  } else {
    EXPECT_GE(push, 0.5f - 1e-5f);
    EXPECT_LE(push, 1.75f + 1e-5f);
    EXPECT_NEAR(glm::dot(corpses[0]->pushDir / push, d), 1.0f, 1e-5f);
  }
}

// The directions are (0, 0, 1) for SquadSide, about (-0.32, 0, -0.95) for HordeSide, (1, 0, 0) for
// Beside and zero for AtTheZombie; of these, only the push towards +z leaves EnemyDeadA.
INSTANTIATE_TEST_SUITE_P(
    Blasts, EnemyNormalBlastTest,
    testing::Values(BlastCase{"AtTheZombie", {0.0f, 0.0f, 10.0f}, "EnemyDeadB"},
                    BlastCase{"SquadSide", {0.0f, 0.0f, 7.0f}, "EnemyDeadA"},
                    BlastCase{"HordeSide", {1.0f, 0.0f, 13.0f}, "EnemyDeadB"},
                    BlastCase{"Beside", {-3.0f, 0.0f, 10.0f}, "EnemyDeadB"}),
    Testing::NameAsPrinted());

TEST_F(EnemyNormalTest, KillIsSilent) {
  EnemyNormal* e = Spawn();
  const int numbers = NumberCount();
  e->Kill();
  EXPECT_FALSE(e->IsAlive());
  EXPECT_EQ(e->Hp(), 0);
  EXPECT_EQ(NumberCount(), numbers);
  // Unlike a lethal hit, Kill adds no timed object, so there is no corpse.
  EXPECT_TRUE(game->TimerObjects().empty());
}

struct WalkCase {
  const char* name;
  float anchorZ;  // the zombie stands at z = 20
  float multiplier;
  bool resetsSpace;
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.name;
}

class EnemyNormalWalkTest : public EnemyNormalTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(EnemyNormalWalkTest, FreeWalkSpeedByDistanceToAnchor) {
  EnemyNormal* e = Spawn({0.0f, 0.0f, 20.0f});
  const float dt = 0.1f;
  const float bonus = 0.8f;
  Step(*e, dt, GetParam().anchorZ, bonus);

  // With a moveSpeed of 3, Far gives 2.5 x 0.8 x 3 x 0.1 = 0.6: the logical z becomes 19.4 and the
  // displayed one 19.7.
  const float step = GetParam().multiplier * bonus * e->moveSpeed * dt;
  EXPECT_NEAR(e->SPos().z, 20.0f - step, 1e-5f);
  EXPECT_EQ(e->SPos().x, 0.0f);
  // The displayed position glides half the way (5 x dt) towards it.
  EXPECT_NEAR(e->Pos().z, 20.0f - step * 0.5f, 1e-5f);
  EXPECT_EQ(e->transform->Position(), e->Pos());
  if (GetParam().resetsSpace) {
    EXPECT_EQ(e->SeperationRadius(), 1.0f);
  }
}

// The distances to the anchor are 9, 8.1, 5, 8, 1 and 2. Both limits belong to the slower side:
// exactly 8 walks at 1.75 and exactly 2 at 1.
INSTANTIATE_TEST_SUITE_P(Distances, EnemyNormalWalkTest,
                         testing::Values(WalkCase{"Far", 11.0f, 2.5f, false},
                                         WalkCase{"JustOverEight", 11.9f, 2.5f, false},
                                         WalkCase{"Middle", 15.0f, 1.75f, false},
                                         WalkCase{"EightIsMiddle", 12.0f, 1.75f, false},
                                         WalkCase{"Near", 19.0f, 1.0f, true},
                                         WalkCase{"TwoIsNear", 18.0f, 1.0f, true}),
                         Testing::NameAsPrinted());

TEST_F(EnemyNormalTest, EngagedLevelWithTargetHoldsAndBitesOncePerSecond) {
  UserUnit* soldier = Soldier();
  soldier->SetPos({1.0f, 0.0f, 0.0f});
  EnemyNormal* e = Spawn({0.0f, 0.0f, 1.0f});
  e->Anim();

  // Exact in binary, so after a bite the 1 s timer passes through exactly 0, which does not yet
  // allow the next one.
  const float dt = 0.125f;
  int frame = 0;
  std::vector<int> bites;
  int hp = soldier->Hp();
  for (; frame < 20; ++frame) {
    Step(*e, dt, 0.0f, 1.0f);
    // Comparing with the previous frame's health records the frame of each bite, not just their
    // total.
    if (soldier->Hp() != hp) bites.push_back(frame);
    hp = soldier->Hp();
  }
  // Timer: bite at once, then 1 s (8 frames) until it is below 0 again on the 9th.
  EXPECT_EQ(bites, (std::vector<int>{0, 9, 18}));
  EXPECT_EQ(soldier->Hp(), 50 - 3 * 10);
  // Within 1.5 in z it does not advance; nothing else pushes it here.
  EXPECT_EQ(e->SPos(), glm::vec3(0.0f, 0.0f, 1.0f));
  // It turned towards the soldier (+x).
  EXPECT_GT(e->transform->Forward().x, 0.5f);
}

TEST_F(EnemyNormalTest, EngagedFarInZChasesItsTarget) {
  UserUnit* soldier = Soldier();
  soldier->SetPos({0.0f, 0.0f, 0.0f});
  EnemyNormal* e = Spawn({3.0f, 0.0f, 4.0f});
  e->Anim();
  Step(*e, 0.1f, 0.0f, 1.0f);
  // Straight at the soldier, at 2.75 times its speed; not in reach, so no bite.
  const glm::vec3 expected =
      glm::vec3(3.0f, 0.0f, 4.0f) + glm::vec3(-0.6f, 0.0f, -0.8f) * (2.75f * e->moveSpeed * 0.1f);
  EXPECT_NEAR(glm::length(e->SPos() - expected), 0.0f, 1e-5f);
  EXPECT_EQ(soldier->Hp(), 50);
  EXPECT_TRUE(e->isAniming);
}

TEST_F(EnemyNormalTest, LosingTheLastTargetNearTheAnchorDisengages) {
  EmptySquad();
  EnemyNormal* e = Spawn({0.0f, 0.0f, 1.0f});
  e->Anim();
  Step(*e, 0.1f, 0.0f, 1.0f);
  EXPECT_FALSE(e->isAniming);
  EXPECT_EQ(e->SeperationRadius(), 1.0f);
  // The step in which it lets go still moves at the engaged 2.75, straight down the road, as no
  // target is left to steer at.
  EXPECT_NEAR(e->SPos().z, 1.0f - 2.75f * e->moveSpeed * 0.1f, 1e-5f);
}

TEST_F(EnemyNormalTest, DeadTargetStillListedIsNotBittenAgain) {
  UserUnit* soldier = Soldier();
  soldier->SetPos({0.5f, 0.0f, 0.0f});
  // Killed but not taken out of the squad, so the zombie can still find it, about 0.71 away and
  // well in reach.
  soldier->GetKilled();
  const std::size_t bodies = game->TimerObjects().size();
  EnemyNormal* e = Spawn({0.0f, 0.0f, 0.5f});
  e->Anim();
  Step(*e, 0.1f, 0.0f, 1.0f);
  EXPECT_EQ(game->TimerObjects().size(), bodies);
  // The bite waits for a living target instead of being used up.
  EXPECT_LT(e->atkTimer, 0.0f);
}

TEST_F(EnemyNormalTest, EngagingSwitchesToTheEngagedBodyOnce) {
  EnemyNormal* e = Spawn();
  Platform::Node* approach = e->transform->GetChild(0);
  Platform::Node* engaged = e->transform->GetChild(1);
  e->Anim();
  EXPECT_FALSE(approach->ActiveFlag());
  EXPECT_TRUE(engaged->ActiveFlag());
  EXPECT_EQ(e->renderer.renderer, engaged->GetComponent<Platform::Renderer>());
  e->Anim();
  EXPECT_EQ(e->renderer.renderer, engaged->GetComponent<Platform::Renderer>());
  EXPECT_TRUE(engaged->ActiveFlag());
}

TEST_F(EnemyNormalTest, HitFlashesOnlyWhileAlive) {
  EnemyNormal* e = Spawn();
  FixedHit small(1, false, false);
  e->GetDamage(&small);
  EXPECT_EQ(e->renderer.hitDir, -1.0f);
  Step(*e, 0.05f, 0.0f, 1.0f);
  EXPECT_GT(e->renderer.renderer->GetFloat("_Hit"), 0.0f);
}

TEST_F(EnemyNormalTest, DestroyReturnsNodeAndReusedNodeStartsFresh) {
  EnemyNormal* e = Spawn();
  Platform::Node* node = e->transform;
  // Follows this life of the object: it has to read null once the same object serves as a later
  // zombie.
  Ref<EnemyUnit> ref(e);
  FixedHit small(1, false, false);
  e->GetDamage(&small);
  Step(*e, 0.05f, 0.0f, 1.0f);
  e->Anim();
  e->Kill();
  e->Destroy();

  EXPECT_FALSE(node->ActiveFlag());
  EXPECT_FALSE(node->GetChild(1)->ActiveFlag());
  EXPECT_EQ(node->GetChild(1)->GetComponent<Platform::Renderer>()->GetFloat("_Hit"), 0.0f);

  // The node goes first in line again; the object waits out the frame (the grid still lists
  // it as dead), so the next zombie is a different object on the same node.
  EnemyNormal* other = Spawn();
  EXPECT_NE(other, e);
  ASSERT_EQ(other->transform, node);
  EXPECT_TRUE(node->ActiveFlag());
  EXPECT_TRUE(node->GetChild(0)->ActiveFlag());
  EXPECT_EQ(other->renderer.renderer, node->GetChild(0)->GetComponent<Platform::Renderer>());
  EXPECT_EQ(other->renderer.hitDir, 0.0f);
  EXPECT_FALSE(other->isFullView);

  // A new frame frees the waiting object, so the pool returns e itself while other still holds the
  // first node; it has to start alive and not engaged.
  Platform::Time::BeginFrame(0.016f);
  EnemyNormal* later = Spawn();
  EXPECT_EQ(later, e);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_TRUE(later->IsAlive());
  EXPECT_FALSE(later->isAniming);
}

}  // namespace
}  // namespace Ostrel::Kv
