/*
 * Drives the boss on top of the shared enemy unit. A pooled object is set up on a scene node,
 * walks each tick and strikes in two steps: Attack starts the animation and two countdowns, and
 * Update ends the animation and lands the blow as they run out. At death GetDamage triggers the
 * dying animation, then Destroy leaves the node to a timed effect while the object itself goes
 * back to its pool.
 */
#include "horde/enemy_boss.h"

#include <stdexcept>

#include "contracts/i_soldier.h"
#include "contracts/run_services.h"
#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "foundation/run_state.h"
#include "foundation/session_pool.h"
#include "horde/enemy_unit_walk.h"
#include "overlay/world_ui.h"
#include "platform/core/fail.h"
#include "platform/core/math.h"
#include "platform/render/animator.h"
#include "platform/render/renderer.h"

namespace Ostrel::Kv {

SlotPool<EnemyBoss>& EnemyBoss::Pool() {
  return SessionPool<EnemyBoss, kPoolSettleFrames>();
}

EnemyBoss* EnemyBoss::Create(Platform::Node* tf) {
  EnemyBoss* boss = Pool().Get();
  boss->Setup(tf);
  return boss;
}

void EnemyBoss::Prewarm(std::size_t count) {
  Pool().Prewarm(count);
}

void EnemyBoss::Setup(Platform::Node* tf) {
  // Bosses are reused, so set-up must reset what an earlier life left: renderers, both timers and
  // the target. clear() keeps the vector's capacity.
  renderers.clear();
  EnemyUnit::Setup(tf);
  Platform::Node* body = tf->GetChild(0);
  animator = body ? body->GetComponent<Platform::Animator>() : nullptr;
  if (!animator)
    Platform::Fail(
        std::logic_error("boss template '" + tf->Name() + "' needs an Animator on child 0"));
  hp_ = Constant::ENEMY_BOSS_HP;
  maxHp = static_cast<float>(hp_);
  atkRange = kAttackRange;
  seperationRadius_ = 4.0f;
  radius_ = 3.0f;
  moveSpeed = kMoveSpeed;
  timeBtwAtk = kTimeBtwAtk;
  isBoss_ = true;
  atkAnimTimer = 0.0f;
  damageTimer = 0.0f;
  targetUnit.Reset();

  // A scratch list of the run; a boss comes rarely, but its set-up runs inside a tick.
  std::vector<Platform::Renderer*>& found = GameSession::Current().Run().renderers;
  found.clear();
  tf->GetComponentsInChildren(found, true);
  for (Platform::Renderer* r : found) renderers.emplace_back(r, 0.0f);
}

void EnemyBoss::Update(float dt, float anchorZ, float speedBonus,
                       const Platform::ChildMover& nodes) {
  Walk<EnemyBoss>(dt, anchorZ, speedBonus, nodes);

  // A countdown is entered only while positive, so its end branch runs once per attack: 0.02 left
  // at a dt of 0.03 becomes -0.01, and the next tick skips it.
  if (atkAnimTimer > 0.0f) {
    atkAnimTimer -= dt;
    if (atkAnimTimer <= 0.0f) {
      animator->SetBool(AnimParam::IsAttacking, false);
      animator->SetLayerWeight(kAttackLayer, 0.0f);
    }
  }

  if (damageTimer > 0.0f) {
    damageTimer -= dt;
    ISoldier* soldier = targetUnit.Get();
    // The soldier may have died or gone since Attack, in which case the blow is lost; distance is
    // not checked again.
    if (damageTimer <= 0.0f && soldier && soldier->IsAlive()) {
      const glm::vec3 dir = Platform::Math::Normalize(soldier->Pos() - Pos());
      soldier->GetDamage(Constant::ENEMY_BOSS_ATTACK, dir * kPush);
    }
  }

  for (UnitRenderer& r : renderers) r.UpdateHit(dt);
}

void EnemyBoss::Attack(ISoldier* target) {
  seperationRadius_ = 0.0f;
  animator->SetBool(AnimParam::IsAttacking, true);
  atkAnimTimer = kAtkAnimTime;
  animator->SetLayerWeight(kAttackLayer, 1.0f);
  targetUnit = Ref<ISoldier>(target);
  damageTimer = kDamageDelay;
}

void EnemyBoss::GetDamage(IDamageCreator* source) {
  // Hits on a boss already dead stop here, so the dying trigger is not set again.
  if (!IsAlive()) return;
  EnemyUnit::GetDamage(source);
  WorldUI::AddHpBar(transform, static_cast<float>(hp_), static_cast<float>(hp_) / maxHp,
                    kHpBarOffset, true);
  if (hp_ >= 1) {
    for (UnitRenderer& r : renderers) r.SetHit();
    return;
  }
  // A boss killed in mid-attack still has this layer at full weight, which would show over the
  // dying animation.
  animator->SetLayerWeight(kAttackLayer, 0.0f);
  animator->SetTrigger(AnimParam::IsDead);
}

void EnemyBoss::Destroy() {
  // The node stays out while the dying animation plays; the effect returns it afterwards.
  VFXObject* dying = PoolManager::GetVFX();
  dying->Setup(transform, kDyingTime);
  HandToRun(dying);
  // UpdateHit no longer runs for this body, so a flash in progress would stay on it.
  for (UnitRenderer& r : renderers) r.SetFloat(ShaderParam::Hit, 0.0f);
  Pool().Retrieve(this);
}

// Gives back the object alone: no dying effect starts and the node is left as it is.
void EnemyBoss::Retire() {
  Pool().Retrieve(this);
}

}  // namespace Ostrel::Kv
