/*
 * Drives one pooled soldier through damage, death, healing, buffs, firing and release, and reads
 * the results from the soldier and from the run controller's lists. Bodies and effects show up as
 * timer objects, shots as projectiles. Nothing here runs a frame: time moves only where a test
 * calls Update on the unit or on the buffs, so effects stay in the list until a test looks at
 * them. The unit keeps using the fixture's buffs, so a buff added there changes its stats at once.
 */
#include "squad/user_unit.h"

#include <gtest/gtest.h>

#include "combat/projectile.h"
#include "render/unit_dead.h"
#include "render/unit_dead_float.h"
#include "squad/squad_scene.h"
#include "squad/stat_buffs.h"

namespace Ostrel::Kv {
namespace {

class UserUnitTest : public SquadScene {
 protected:
  void SetUp() override {
    // The base scene comes first because the soldier takes its node from that scene's pool.
    SquadScene::SetUp();
    unit = UserUnit::Create(&buffs);
  }
  void TearDown() override {
    // The soldier is retired while the scene and the buffs it was created with still exist.
    unit->Retire();
    SquadScene::TearDown();
  }
  template <class T>
  T* LastTimed() const {
    // Null means either that the list is empty or that the newest object has another type; the
    // empty check is needed because back() on an empty list is undefined.
    return game->TimerObjects().empty() ? nullptr : dynamic_cast<T*>(game->TimerObjects().back());
  }

  StatBuffs buffs{nullptr};
  UserUnit* unit = nullptr;
};

TEST_F(UserUnitTest, StartsWithFullHealthANewIdAndItsPooledNode) {
  UserUnit* next = UserUnit::Create(&buffs);
  EXPECT_EQ(next->id, unit->id + 1);
  EXPECT_EQ(unit->Hp(), 50);
  EXPECT_TRUE(unit->IsMaxHeath());
  EXPECT_EQ(unit->transform->Parent(), squad);
  EXPECT_EQ(unit->transform->Name(), "User [copy]");
  // TearDown retires only the fixture's own unit, so this second one is given back here.
  next->Retire();
}

TEST_F(UserUnitTest, FiveBitesKillAndLeaveALyingBody) {
  // Four bites of 10 take 50 down to 10 and leave no body; the fifth reaches 0 and kills. A zero
  // push vector selects the lying body.
  for (int i = 0; i < 4; ++i) unit->GetDamage(10, glm::vec3(0.0f));
  EXPECT_TRUE(unit->IsAlive());
  EXPECT_EQ(unit->Hp(), 10);
  EXPECT_TRUE(game->TimerObjects().empty());

  unit->GetDamage(10, glm::vec3(0.0f));
  EXPECT_FALSE(unit->IsAlive());
  ASSERT_EQ(game->TimerObjects().size(), 1u);
  auto* body = LastTimed<UnitDead>();
  ASSERT_NE(body, nullptr);
  // The cast to UnitDead alone would also accept a thrown body, so that type is ruled out
  // separately.
  EXPECT_EQ(dynamic_cast<UnitDeadFloat*>(body), nullptr);
  EXPECT_EQ(body->tf->Name(), "EnemyDeadA [copy]");
  EXPECT_FLOAT_EQ(body->animTime, 1.8f);
  EXPECT_FLOAT_EQ(body->speed, 2.0f);
}

TEST_F(UserUnitTest, APushKillsWithAThrownBodyAndDeadSoldiersStillTakeHits) {
  const glm::vec3 push(1.0f, 0.0f, 0.0f);
  unit->GetDamage(100, push);
  // Health isn't clamped at zero: 50 - 100 leaves -50.
  EXPECT_EQ(unit->Hp(), -50);
  auto* body = LastTimed<UnitDeadFloat>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->tf->Name(), "UserDead [copy]");
  EXPECT_EQ(body->pushDir, push);

  unit->GetKilled();  // another body, thrown along the road
  EXPECT_EQ(game->TimerObjects().size(), 2u);
  EXPECT_EQ(LastTimed<UnitDeadFloat>()->pushDir, Constant::MOVE_DIR);
}

TEST_F(UserUnitTest, HealingNeedsAWoundAndNoRunningHealEffect) {
  unit->RestoreHp();  // at full health: only the bar
  EXPECT_TRUE(game->TimerObjects().empty());

  unit->GetDamage(30, glm::vec3(0.0f));
  unit->RestoreHp();
  EXPECT_EQ(unit->Hp(), 50);
  ASSERT_EQ(game->TimerObjects().size(), 1u);
  auto* fx = LastTimed<VFXObject>();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->transform->Parent(), unit->transform);
  EXPECT_EQ(fx->transform->Name(), "RestoreHealthFX [copy]");
  EXPECT_FLOAT_EQ(fx->timer, 2.5f);

  // No time has passed, so the first effect hasn't ended and the second heal is refused: 50 - 30
  // stays at 20.
  unit->GetDamage(30, glm::vec3(0.0f));
  unit->RestoreHp();  // the first heal's effect is still referenced
  EXPECT_EQ(unit->Hp(), 20);
}

TEST_F(UserUnitTest, StatsFollowTheSharedBuffs) {
  EXPECT_EQ(unit->Attack(), 50);
  EXPECT_FLOAT_EQ(unit->CritRate(), 10.0f);
  EXPECT_FLOAT_EQ(unit->FireRate(), 0.0f);
  buffs.AddBuff(BuffType::Damage);
  buffs.AddBuff(BuffType::Crit);
  buffs.AddBuff(BuffType::FireRate);
  EXPECT_EQ(unit->Attack(), 60);
  EXPECT_FLOAT_EQ(unit->CritRate(), 40.0f);
  EXPECT_FLOAT_EQ(unit->FireRate(), 0.5f);
  // Fifteen seconds are enough to end the damage and crit buffs, which brings both stats back to
  // their base values.
  buffs.Update(15.0f);
  EXPECT_EQ(unit->Attack(), 50);
  EXPECT_FLOAT_EQ(unit->CritRate(), 10.0f);
}

TEST_F(UserUnitTest, FiresEveryFifthOfASecondAndFasterWithTheFireRateBuff) {
  unit->Update(0.125f);
  EXPECT_TRUE(game->Projectiles().empty());
  unit->Update(0.125f);  // 0.25 s: first shot
  ASSERT_EQ(game->Projectiles().size(), 1u);
  EXPECT_EQ(game->Projectiles()[0]->Attack(), 50);
  EXPECT_EQ(game->Projectiles()[0]->Pos(), glm::vec3(unit->GetShootPos()));
  EXPECT_FLOAT_EQ(unit->GetShootPos().y, 0.0f);

  // The time left over from a shot isn't carried on: 0.05 + 0.19 would already pass 0.2. The next
  // shot comes at 0.19 + 0.02 = 0.21, and only then does the buffed interval apply, 0.2 / 1.5 =
  // 0.133, which 0.13 misses and 0.14 passes.
  buffs.AddBuff(BuffType::FireRate);  // the running interval stays 0.2
  unit->Update(0.19f);
  EXPECT_EQ(game->Projectiles().size(), 1u);
  unit->Update(0.02f);
  EXPECT_EQ(game->Projectiles().size(), 2u);
  unit->Update(0.13f);  // 2/15 s is a little more
  EXPECT_EQ(game->Projectiles().size(), 2u);
  unit->Update(0.01f);
  EXPECT_EQ(game->Projectiles().size(), 3u);
}

TEST_F(UserUnitTest, ReleaseReturnsTheNodeAndEndsEffectsForTheSweepToReturnOnce) {
  unit->GetDamage(10, glm::vec3(0.0f));
  unit->RestoreHp();
  unit->AddStatBuffFx();
  ASSERT_EQ(game->TimerObjects().size(), 2u);
  // Kept in a local so that the node can still be checked after the unit has let go of it.
  Platform::Node* node = unit->transform;
  const Ref<UserUnit> ref(unit);

  unit->Destroy();
  EXPECT_FALSE(node->ActiveFlag());
  for (TimerObject* fx : game->TimerObjects()) {
    EXPECT_TRUE(fx->HasDone());
    fx->Destroy();  // what the run controller's sweep does
    fx->Destroy();
  }
  // Two effects were destroyed twice each, yet the pool holds two and not four, so a repeated
  // Destroy doesn't return an object again.
  EXPECT_EQ(PoolManager::Objects<VFXObject>().InactiveCount(), 2u);
  EXPECT_TRUE(PoolManager::Objects<VFXObject>().ActiveCount() == 0);

  EXPECT_EQ(ref.Get(), nullptr);  // released: old references read as empty
  // Assigned back to the fixture so that TearDown retires a live soldier.
  unit = Reuse(unit, &buffs);
  EXPECT_TRUE(unit->IsAlive());
  EXPECT_EQ(ref.Get(), nullptr);  // and the next soldier in this object is not mistaken for it
}

}  // namespace
}  // namespace Ostrel::Kv
