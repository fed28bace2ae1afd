/*
 * Carries the life of a zombie around the per-frame walk. Setup readies it on a pooled node and
 * ApplyPos places it; while it is engaged, the walk calls Chase, which finds a soldier, turns the
 * node and bites. Hits come in through GetDamage, which ends in LeaveCorpse when health runs out,
 * while Kill ends the life without a corpse. isAlive_ and the liveness noted in PackedCells change
 * together, because the flock's sweep goes by the packed entry of a zombie and not by the flag.
 */
#include "horde/enemy_unit.h"

#include <algorithm>
#include <cmath>

#include "contracts/i_damage_creator.h"
#include "contracts/i_soldier.h"
#include "contracts/run_services.h"
#include "foundation/constant.h"
#include "horde/packed_cells.h"
#include "horde/utils_world_ui_pos.h"
#include "overlay/world_ui.h"
#include "platform/core/child_mover.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "render/unit_dead.h"
#include "render/unit_dead_float.h"

namespace Ostrel::Kv {
namespace {

// Closer than this in z to its target, an engaged zombie stops advancing.
constexpr float kLevelWithTarget = 1.5f;
constexpr float kTurnRate = 10.0f;
constexpr float kCritFactor = 2.5f;

const Platform::Color kCritColor{1.0f, 0.0f, 0.0f, 1.0f};
const Platform::Color kHitColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kCritTextScale = 1.25f;
constexpr float kNumberScatterX = 0.45f;
constexpr float kNumberScatterZ = 0.25f;

constexpr float kDeadAnimTime = 1.8f;
constexpr float kDeadAnimSpeed = 2.0f;
constexpr float kMinThrow = 0.5f;
constexpr float kMaxThrow = 1.75f;

const glm::quat& FacingDownTheRoad() {
  static const glm::quat facing = Platform::Math::LookRotation(Constant::MOVE_DIR);
  return facing;
}

}  // namespace

void EnemyUnit::Setup(Platform::Node* tf) {
  Recycle();
  transform = tf;
  sPos_ = pos_ = glm::vec3(0.0f);
  area_ = nullptr;
  transform->SetRotation(FacingDownTheRoad());
  isAlive_ = true;
  PackedCells::NoteLiveness(*this, true);
  // Chase bites only below zero, and Walk subtracts dt before calling it, so a new zombie can bite
  // on its first engaged frame in range.
  atkTimer = 0.0f;
  isAniming = false;
  target.Reset();
}

// Leaves sPos_ alone, so the next walk step glides pos_ back towards it; ApplyPos sets both.
void EnemyUnit::SetPos(const glm::vec3& value) {
  pos_ = value;
  transform->SetPosition(value);
}

void EnemyUnit::ApplyPos(const glm::vec3& position) {
  SetPos(position);
  sPos_ = position;
}

glm::vec3 EnemyUnit::Chase(float dt, const Platform::ChildMover& nodes) {
  glm::vec3 dir(0.0f);
  ISoldier* soldier = target.Get();
  if (!soldier || !soldier->IsAlive()) {
    soldier = RunServices::Current()->FindSoldier(pos_);
    target = Ref<ISoldier>(soldier);
  }
  if (!soldier) {
    // Walk tests this flag again after the call, so the zombie takes the road direction in the
    // same frame.
    isAniming = false;
  } else {
    const glm::vec3 delta = soldier->Pos() - pos_;
    const float dist = glm::length(delta);
    const glm::vec3 toTarget = Platform::Math::Normalize(delta);
    if (toTarget != glm::vec3(0.0f)) Look(toTarget, dt, nodes);
    // Only z counts here: at a delta of (1, 0, 1) the zombie gets no way forward but still turns
    // and can bite.
    if (std::abs(delta.z) > kLevelWithTarget) dir = toTarget;
    // The lookup may answer with a soldier that died earlier this frame (it leaves the squad's
    // list only in the squad's update); biting it again would leave a second body.
    if (atkTimer < 0.0f && dist < atkRange && soldier->IsAlive()) {
      Attack(soldier);
      atkTimer = timeBtwAtk;
    }
  }
  return dir;
}

void EnemyUnit::Look(const glm::vec3& dir, float dt, const Platform::ChildMover& nodes) {
  nodes.SetRotation(*transform,
                    Platform::Math::Slerp(nodes.Rotation(*transform),
                                          Platform::Math::LookRotation(dir), kTurnRate * dt));
}

void EnemyUnit::Kill() {
  hp_ = 0;
  isAlive_ = false;
  PackedCells::NoteLiveness(*this, false);
}

void EnemyUnit::GetDamage(IDamageCreator* source) {
  if (!isAlive_) return;
  const bool crit = source->IsCrit();
  // The cap comes before the crit: with 10 health left, an attack of 30 counts as 10, or 25 on a
  // crit. Halves round to even in the default rounding mode, so a crit turns 5 into 12.
  int dmg = std::min(hp_, source->Attack());
  if (crit) dmg = static_cast<int>(std::nearbyint(static_cast<double>(dmg * kCritFactor)));
  hp_ = HpAfterHit(dmg);
  WorldUI::AddHpLost(Utils::RanomizeWorldUIPos(pos_, kNumberScatterX, kNumberScatterZ),
                     static_cast<float>(dmg), crit ? kCritColor : kHitColor,
                     crit ? kCritTextScale : 1.0f, false);
  if (hp_ > 0) return;
  isAlive_ = false;
  PackedCells::NoteLiveness(*this, false);
  LeaveCorpse(source);
}

// Reads the rotation from the node, so it must run before Destroy releases that node.
void EnemyUnit::LeaveCorpse(IDamageCreator* source) {
  if (!source->IsExplosive()) {
    HandToRun(UnitDead::Create(pos_, transform->Rotation(), PoolKey::EnemyDeadA, kDeadAnimTime,
                               kDeadAnimSpeed));
    return;
  }
  // Thrown away from the blast; the corpse faces the blast whichever way it flies.
  const glm::vec3 d = Platform::Math::Normalize(pos_ - source->Pos());
  const bool away = d.z > 0.0f;
  const glm::quat facing = Platform::Math::LookRotation(away ? -d : d);
  const glm::vec3 push = d * Platform::Random::Range(kMinThrow, kMaxThrow);
  HandToRun(
      UnitDeadFloat::Create(pos_, facing, push, away ? PoolKey::EnemyDeadA : PoolKey::EnemyDeadB));
}

}  // namespace Ostrel::Kv
