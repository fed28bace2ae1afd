/*
 * Drives one boss through creation, attack, damage, death and its return to the pool, and checks
 * what it leaves on its node, on the squad's soldier and among the session's timed objects. Tests
 * take their boss from Spawn, which prepares the pooled node's animator before the boss is
 * created. A fixed frame length and fixed damage make the outcomes exact, down to the frame in
 * which a blow lands.
 */
#include "horde/enemy_boss.h"

#include <gtest/gtest.h>

#include "foundation/game_session.h"
#include "foundation/run_state.h"
#include "foundation/vfx_object.h"
#include "horde/horde_scene.h"
#include "overlay/hp_bar_ui.h"
#include "platform/render/animator.h"
#include "render/unit_dead.h"

namespace Ostrel::Kv {
namespace {

using Testing::FixedHit;

class EnemyBossTest : public Testing::HordeScene {
 protected:
  // An eighth of a second is exact in binary, so timers counted by it carry no rounding error: 2.5
  // s is 20 frames and lands on exactly 0, which lets the tests name frame numbers.
  static constexpr float kDt = 0.125f;

  // The boss at pos with its state machine declared as the template declares it.
  EnemyBoss* Spawn(const glm::vec3& pos) {
    Platform::Node* node = PoolManager::GetObject("EnemyBoss");
    auto* animator = node->GetChild(0)->GetComponent<Platform::Animator>();
    animator->AddBool(AnimParam::IsAttacking);
    animator->AddTrigger(AnimParam::IsDead);
    // Tests read and set the weight of layer 1, so the animator needs two layers.
    animator->SetLayerCount(2);
    EnemyBoss* boss = EnemyBoss::Create(node);
    boss->ApplyPos(pos);
    boss->Anim();
    return boss;
  }
  HPBarUI* BarOf(Platform::Node* node) const {
    for (auto& [target, bar] : WorldUI::Instance()->healthBars)
      if (target == node) return bar;
    return nullptr;
  }
};

TEST_F(EnemyBossTest, CreationValuesAndEveryRendererUnderTheNode) {
  EnemyBoss* boss = Spawn({0.0f, 0.0f, 50.0f});
  EXPECT_TRUE(boss->IsBoss());
  EXPECT_EQ(boss->Hp(), 3500);
  EXPECT_EQ(boss->maxHp, 3500.0f);
  EXPECT_EQ(boss->Radius(), 3.0f);
  EXPECT_EQ(boss->SeperationRadius(), 4.0f);
  EXPECT_EQ(boss->moveSpeed, 3.0f);
  EXPECT_EQ(boss->atkRange, 3.5f);
  EXPECT_EQ(boss->timeBtwAtk, 2.5f);
  // The body on child 0 and the arm below it.
  ASSERT_EQ(boss->renderers.size(), 2u);
  EXPECT_EQ(boss->animator, boss->transform->GetChild(0)->GetComponent<Platform::Animator>());
  // The boss takes no separation.
  EXPECT_EQ(boss->GetSeperation(), glm::vec3(0.0f));
}

TEST_F(EnemyBossTest, AttackLandsHalfASecondLaterAndRepeatsEveryTwoAndAHalf) {
  UserUnit* soldier = Soldier();
  // About 2.06 from the boss at (0, 0, 0.5), inside its reach of 3.5, so the first step can
  // attack.
  soldier->SetPos({2.0f, 0.0f, 0.0f});
  EnemyBoss* boss = Spawn({0.0f, 0.0f, 0.5f});

  Step(*boss, kDt, 0.0f, 1.0f);  // frame 0: the attack starts
  EXPECT_TRUE(boss->animator->GetBool(AnimParam::IsAttacking));
  EXPECT_EQ(boss->animator->GetLayerWeight(1), 1.0f);
  EXPECT_EQ(boss->SeperationRadius(), 0.0f);
  EXPECT_EQ(soldier->Hp(), 50);

  int landed = -1;
  int animOff = -1;
  int secondAttack = -1;
  // The second attack starts in frame 21 and would land three frames later, in 24, so by frame 23
  // the soldier has taken just one blow of 30.
  for (int frame = 1; frame <= 23; ++frame) {
    Step(*boss, kDt, 0.0f, 1.0f);
    if (landed < 0 && soldier->Hp() != 50) landed = frame;
    if (animOff < 0 && !boss->animator->GetBool(AnimParam::IsAttacking)) animOff = frame;
    // Waits for the flag to drop first; otherwise the first attack, still showing, would count as
    // the second.
    if (animOff > 0 && secondAttack < 0 && boss->animator->GetBool(AnimParam::IsAttacking))
      secondAttack = frame;
  }
  // The timers count from the frame of the attack itself: 0.5 s is up in frame 3 and 1.3 s in
  // frame 10; the cool-down is strictly below 0 first in frame 21.
  EXPECT_EQ(landed, 3);
  EXPECT_EQ(soldier->Hp(), 20);
  EXPECT_EQ(animOff, 10);
  EXPECT_EQ(secondAttack, 21);
  EXPECT_EQ(boss->SeperationRadius(), 0.0f);
}

TEST_F(EnemyBossTest, BlowOnATargetThatDiedMeanwhileDoesNothing) {
  UserUnit* soldier = Soldier();
  soldier->SetPos({2.0f, 0.0f, 0.0f});
  EnemyBoss* boss = Spawn({0.0f, 0.0f, 0.5f});
  Step(*boss, kDt, 0.0f, 1.0f);
  soldier->GetKilled();
  // Counted after the death, so what the death itself left behind is included and a second death
  // would show as a larger count.
  const std::size_t bodies = game->TimerObjects().size();
  // Six frames run past frame 3, where the pending blow comes due.
  for (int frame = 0; frame < 6; ++frame) Step(*boss, kDt, 0.0f, 1.0f);
  EXPECT_EQ(game->TimerObjects().size(), bodies);
  EXPECT_LE(soldier->Hp(), 0);
}

TEST_F(EnemyBossTest, LosesExactlyTheShownDamageWhateverTheBonus) {
  // A bonus of 2 inflates a zombie's health on a hit, but the boss loses 50 and then 50 x 2.5 =
  // 125: 3500, 3450, 3325.
  GameSession::Current().Run().bonusHp = 2.0f;
  EnemyBoss* boss = Spawn({0.0f, 0.0f, 50.0f});
  FixedHit plain(50, false, false);
  FixedHit crit(50, true, false);
  boss->GetDamage(&plain);
  EXPECT_EQ(boss->Hp(), 3450);
  EXPECT_EQ(LastNumber()->hpTxt->GetText(), "-50");
  boss->GetDamage(&crit);
  EXPECT_EQ(boss->Hp(), 3325);
  EXPECT_EQ(LastNumber()->hpTxt->GetText(), "-125");

  HPBarUI* bar = BarOf(boss->transform);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->valueTxt->GetText(), "3325");
  EXPECT_EQ(bar->offset, glm::vec3(0.0f, 6.0f, 0.0f));
  for (const UnitRenderer& r : boss->renderers) EXPECT_EQ(r.hitDir, -1.0f);
}

TEST_F(EnemyBossTest, LethalHitTriggersDeathAndLeavesTheOrdinaryCorpse) {
  EnemyBoss* boss = Spawn({0.0f, 0.0f, 50.0f});
  // Raised first so that the 0 below shows death resetting it.
  boss->animator->SetLayerWeight(1, 1.0f);
  FixedHit lethal(5000, false, false);
  boss->GetDamage(&lethal);
  EXPECT_FALSE(boss->IsAlive());
  EXPECT_TRUE(boss->animator->IsTriggerSet(AnimParam::IsDead));
  EXPECT_EQ(boss->animator->GetLayerWeight(1), 0.0f);
  EXPECT_NE(BarOf(boss->transform), nullptr);
  ASSERT_EQ(TimedOf<UnitDead>().size(), 1u);
  EXPECT_EQ(TimedOf<UnitDead>()[0]->tf->Name(), "EnemyDeadA [copy]");
}

TEST_F(EnemyBossTest, DestroyKeepsTheNodeOutForTheDyingAnimation) {
  EnemyBoss* boss = Spawn({0.0f, 0.0f, 50.0f});
  Platform::Node* node = boss->transform;
  FixedHit hit(10, false, false);
  boss->GetDamage(&hit);
  boss->Kill();
  // Destroy hands the node to a VFXObject with a 5 s timer and leaves it active; the node is
  // switched off when that object is destroyed in turn.
  boss->Destroy();

  EXPECT_TRUE(node->ActiveFlag());
  auto dying = TimedOf<VFXObject>();
  ASSERT_EQ(dying.size(), 1u);
  EXPECT_EQ(dying[0]->transform, node);
  EXPECT_EQ(dying[0]->timer, 5.0f);
  for (const UnitRenderer& r : boss->renderers) EXPECT_EQ(r.renderer->GetFloat("_Hit"), 0.0f);

  dying[0]->Destroy();
  EXPECT_FALSE(node->ActiveFlag());
}

}  // namespace
}  // namespace Ostrel::Kv
