/*
 * Drives the ordinary zombie on top of the shared enemy unit. Setup dresses a pooled object on a
 * scene node and draws its spacing, speed and extra health; Anim later swaps the approach body for
 * the engaged one, once per life. Death hides the body at once, whereas Destroy returns node and
 * object afterwards and Retire the object alone.
 */
#include "horde/enemy_normal.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "contracts/i_soldier.h"
#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "foundation/run_state.h"
#include "foundation/session_pool.h"
#include "foundation/utils_random.h"
#include "platform/core/fail.h"
#include "platform/render/renderer.h"

namespace Ostrel::Kv {
namespace {

constexpr int kApproachBody = 0;
constexpr int kEngagedBody = 1;

Platform::Renderer* BodyRenderer(Platform::Node* tf, int child) {
  Platform::Node* body = tf->GetChild(child);
  Platform::Renderer* r = body ? body->GetComponent<Platform::Renderer>() : nullptr;
  if (!r)
    Platform::Fail(std::logic_error("zombie template '" + tf->Name() +
                                    "' needs a Renderer on child " + std::to_string(child)));
  return r;
}

}  // namespace

SlotPool<EnemyNormal>& EnemyNormal::Pool() {
  return SessionPool<EnemyNormal, kPoolSettleFrames>();
}

EnemyNormal* EnemyNormal::Create(Platform::Node* tf, Flock* generalflock, float bonusHp) {
  EnemyNormal* enemy = Pool().Get();
  enemy->Setup(tf, generalflock, bonusHp);
  return enemy;
}

void EnemyNormal::Setup(Platform::Node* tf, Flock* generalflock, float bonusHp) {
  EnemyUnit::Setup(tf);
  renderer.Reset(BodyRenderer(tf, kApproachBody), 0.0f);
  renderer.RunClock(kAnimClockFactor);
  renderer.SetActive(true);
  isFullView = false;
  flock = generalflock;

  // One generator serves all three draws, so reordering them changes a reproducible run. Spacing
  // falls between 0.6 and 1.4, speed between 70 and 100 percent of UNIT_SPEED.
  Platform::RandomGenerator random = Utils::GetRandom();
  seperationRadius_ = 0.6f + 0.8f * static_cast<float>(random.NextDouble());
  moveSpeed = (0.7f + 0.3f * static_cast<float>(random.NextDouble())) * Constant::UNIT_SPEED;
  const int extraHp = random.Next(kHpSpread);

  radius_ = 1.0f;
  timeBtwAtk = kTimeBtwAtk;
  // nearbyint rounds halves to even by default: a bonusHp of 2.5 adds 2, and 3.5 adds 4.
  hp_ = static_cast<int>(std::nearbyint(bonusHp)) + extraHp + kBaseHp;
  maxHp = static_cast<float>(hp_);
  atkRange = kAttackRange;
}

void EnemyNormal::Attack(ISoldier* target) {
  target->GetDamage(Constant::ENEMY_UNIT_ATTACK, glm::vec3(0.0f));
}

int EnemyNormal::HpAfterHit(int dmg) const {
  // The factor applies to the health left at each call: with bonusHp 1.2 and damage 3, 10 becomes
  // 12 - 3 = 9, and 9 becomes 11 - 3 = 8.
  const float inflated = GameSession::Current().Run().bonusHp * static_cast<float>(hp_);
  return static_cast<int>(std::nearbyint(static_cast<double>(inflated))) - dmg;
}

void EnemyNormal::GetDamage(IDamageCreator* source) {
  if (!IsAlive()) return;
  EnemyUnit::GetDamage(source);
  if (IsAlive()) {
    renderer.SetHit();
  } else {
    // The corpse effect takes over at once; the body would otherwise stand beside it until the
    // horde removes the zombie next frame.
    renderer.SetActive(false);
  }
}

void EnemyNormal::Kill() {
  EnemyUnit::Kill();
  renderer.SetActive(false);
}

void EnemyNormal::Anim() {
  EnemyUnit::Anim();
  if (isFullView) return;
  isFullView = true;
  // The approach body must be hidden before Refresh, because afterwards the renderer refers to the
  // engaged one and both would show.
  renderer.SetActive(false);
  renderer.Refresh(BodyRenderer(transform, kEngagedBody));
  renderer.SetActive(true);
}

void EnemyNormal::Destroy() {
  PoolManager::RetrieveObject(transform);
  // The node will be used again, so it goes back without a flash and with its current body hidden;
  // otherwise an engaged body would show beside the approach body Setup switches on.
  renderer.SetFloat(ShaderParam::Hit, 0.0f);
  renderer.SetActive(false);
  Pool().Retrieve(this);
}

void EnemyNormal::Retire() {
  Pool().Retrieve(this);
}

}  // namespace Ostrel::Kv
