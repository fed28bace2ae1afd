#include "squad/user_unit.h"

#include <cmath>
#include <stdexcept>

#include "combat/norm_gun.h"
#include "contracts/run_services.h"
#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "foundation/session_pool.h"
#include "foundation/stress_knobs.h"
#include "overlay/world_ui.h"
#include "platform/core/fail.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"
#include "render/unit_dead.h"
#include "render/unit_dead_float.h"
#include "squad/stat_buffs.h"
#include "squad/utils_fx.h"

namespace Ostrel::Kv {

namespace {

struct SoldierNumbering {
  int next = 0;
};

constexpr float kBaseCritRate = 10.0f;
constexpr float kAnimationSpeed = 1.25f;
const glm::vec3 kHpLostOffset{0.0f, 1.0f, 0.0f};
const glm::vec3 kHpBarOffset{0.0f, 2.5f, 0.0f};
constexpr Platform::Color kHpLostColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kHpLostTextScale = 1.25f;
constexpr float kLyingBodyAnimTime = 1.8f;
constexpr int kWornEffects = 2;
constexpr float kLyingBodyAnimSpeed = 2.0f;

// An effect ended while its soldier goes away: the node rides on the soldier's node, which is
// hidden now. Marking it done lets the run controller's timer sweep, later this same tick,
// return the node and the object exactly once; releasing it here as well would put the object
// back in the pool while the sweep still lists it.
void EndEarly(Ref<VFXObject>& fx) {
  if (VFXObject* running = fx.Get(); running && !running->HasDone()) running->timer = -1.0f;
  fx.Reset();
}

// A reference to an effect that has run out is dropped, so the next heal or buff shows again.
void ForgetFinished(Ref<VFXObject>& fx) {
  if (VFXObject* effect = fx.Get(); effect && effect->HasDone()) fx.Reset();
}

}  // namespace

SlotPool<UserUnit>& UserUnit::Units() {
  return SessionPool<UserUnit>();
}

int& UserUnit::ID() {
  return GameSession::Current().Part<SoldierNumbering>().next;
}

UserUnit* UserUnit::Create(StatBuffs* statBuffs) {
  UserUnit* unit = Units().Get();
  unit->Setup(statBuffs);
  return unit;
}

UserUnit::UserUnit() = default;
UserUnit::~UserUnit() = default;

void UserUnit::Setup(StatBuffs* statBuffs) {
  id = ID()++;
  buffs = statBuffs;
  hp_ = Constant::USER_UNIT_HP;
  maxHp = static_cast<float>(Constant::USER_UNIT_HP);
  isAlive_ = true;
  isTransitioning = false;
  statBuffFX.Reset();
  healthFX.Reset();

  transform = PoolManager::GetObject(PoolKey::User);
  if (!transform)
    Platform::Fail(
        std::logic_error("no pool named 'User' for soldiers: add a PoolObject entry for it"));
  // Room for the two effects a soldier may wear at once (health and stat buff).
  transform->ReserveChildren(transform->ChildCount() + kWornEffects);
  Platform::Node* body = transform->GetChild(0);
  Platform::Renderer* bodyRenderer = body ? body->GetComponent<Platform::Renderer>() : nullptr;
  shootTF = transform->Find("ShootTF");
  if (!bodyRenderer || !shootTF)
    Platform::Fail(std::logic_error(
        "the soldier template 'User' needs its renderer on child 0 and a child named 'ShootTF'"));
  Platform::Node* muzzle = shootTF->Find("Muzzle");
  muzzleFX = muzzle ? muzzle->GetComponent<Platform::ParticleSystem>() : nullptr;
  pos = transform->Position();
  renderer.Reset(bodyRenderer, 0.0f);
  renderer.RunClock(kAnimationSpeed);

  if (weapon)
    weapon->Reset();
  else
    weapon = std::make_unique<NormGun>(this);
}

void UserUnit::Update(float dt) {
  renderer.UpdateHit(dt * kAnimationSpeed);
  weapon->Update(dt);
  if (!weapon->IsReadyToShoot()) return;

  const int seed = id + static_cast<int>(Platform::Time::FrameCount());
  if (IDamageReceiver* target = RunServices::Current()->FindTargetForUser(seed))
    weapon->Shoot(target);
  else
    weapon->Shoot(-Constant::MOVE_DIR, true);
  if (muzzleFX) muzzleFX->Play();

  ForgetFinished(healthFX);
  ForgetFinished(statBuffFX);
}

glm::vec3 UserUnit::GetShootPos() {
  glm::vec3 p = shootTF->Position();
  p.y = 0.0f;
  return p;
}

float UserUnit::CritRate() {
  return kBaseCritRate + buffs->Crit();
}

int UserUnit::Attack() {
  const float attack =
      static_cast<float>(Constant::USER_ATTACK) * (100.0f + buffs->Damage()) / 100.0f;
  return static_cast<int>(std::lrint(attack));
}

float UserUnit::FireRate() {
  return buffs->FireRate();
}

glm::vec3 UserUnit::Pos() const {
  return transform->Position();
}

void UserUnit::SetPos(const glm::vec3& value) {
  transform->SetPosition(value);
  pos = value;
}

glm::vec3 UserUnit::LocalPos() const {
  return transform->LocalPosition();
}

void UserUnit::SetLocalPos(const glm::vec3& value) {
  transform->SetLocalPosition(value);
}

void UserUnit::GetDamage(int value, const glm::vec3& dir) {
  // The stress benchmark's squad takes its hits without losing health.
  if (StressKnobs::heldSquad == 0) hp_ -= value;
  WorldUI::AddHpLost(Pos() + kHpLostOffset, static_cast<float>(value), kHpLostColor,
                     kHpLostTextScale, false);
  if (hp_ > 0) {
    renderer.SetHit();
    WorldUI::AddHpBar(transform, static_cast<float>(hp_), static_cast<float>(hp_) / maxHp,
                      kHpBarOffset, true);
    return;
  }
  Die(dir);
}

void UserUnit::Die(const glm::vec3& dir) {
  isAlive_ = false;
  TimerObject* body = nullptr;
  if (glm::dot(dir, dir) < 1e-10f)
    body = UnitDead::Create(Pos(), transform->Rotation(), PoolKey::EnemyDeadA, kLyingBodyAnimTime,
                            kLyingBodyAnimSpeed);
  else
    body = UnitDeadFloat::Create(Pos(), Platform::Math::LookRotation(-dir), dir, PoolKey::UserDead);
  RunServices::Current()->AddTimerObject(body);
  WorldUI::RemoveHPBar(transform);
}

void UserUnit::GetKilled() {
  GetDamage(hp_, Constant::MOVE_DIR);
}

void UserUnit::RestoreHp() {
  if (maxHp > static_cast<float>(hp_) && !healthFX) {
    hp_ = static_cast<int>(std::lrint(maxHp));
    healthFX = Ref<VFXObject>(Utils::AddFxForUnit(transform, PoolKey::RestoreHealthFX));
  }
  WorldUI::AddHpBar(transform, static_cast<float>(hp_), static_cast<float>(hp_) / maxHp,
                    kHpBarOffset, true);
}

void UserUnit::AddStatBuffFx() {
  if (!statBuffFX) statBuffFX = Ref<VFXObject>(Utils::AddFxForUnit(transform, PoolKey::StatBuffFX));
}

void UserUnit::Destroy() {
  PoolManager::RetrieveObject(transform);
  transform = nullptr;
  EndEarly(healthFX);
  EndEarly(statBuffFX);
  Release();
}

// From here on every Ref to this soldier reads as empty, before the object serves anyone else.
void UserUnit::Release() {
  Recycle();
  Units().Retrieve(this);
}

void UserUnit::Retire() {
  transform = nullptr;
  healthFX.Reset();
  statBuffFX.Reset();
  isAlive_ = false;
  Release();
}

}  // namespace Ostrel::Kv
