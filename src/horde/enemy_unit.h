// What every zombie shares: the simulation position the grid sorts and the displayed position
// that glides after it, the walk along the road and the catch-up towards the anchor, engaging
// the nearest soldier and attacking it on a timer, and taking hits (number, corpse, death).
//
// Zombies are recycled plain objects owned by the horde controller: the kinds hand them out from
// their own pools (EnemyNormal::Create, EnemyBoss::Create) and Destroy gives them back. Holders
// that can outlive a zombie keep a Ref<EnemyUnit>.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "contracts/i_damage_receiver.h"
#include "contracts/i_seperation.h"
#include "foundation/handle.h"
#include "foundation/slot_pool.h"
#include "platform/core/node.h"

namespace Ostrel::Platform {
class ChildMover;
}

namespace Ostrel::Kv {

class IDamageCreator;
class ISoldier;

class EnemyUnit : public ISeperation, public IDamageReceiver, public Recyclable, public Pooled {
 public:
  // A zombie given back waits out the frame: the grid drops dead members at its next rebuild,
  // and one handed out again before that would be listed twice.
  static constexpr int64_t kPoolSettleFrames = 1;

  // Walking multipliers: engaged or after losing a target, far from the anchor, near it.
  static constexpr float kEngagedMultiplier = 2.75f;
  static constexpr float kFarMultiplier = 2.5f;
  static constexpr float kNearMultiplier = 1.75f;

  EnemyUnit(const EnemyUnit&) = delete;
  EnemyUnit& operator=(const EnemyUnit&) = delete;
  ~EnemyUnit() override = default;

  // ISeperation; final, so the horde's grid and sweep reach them without a virtual call.
  glm::vec3 SPos() const final { return sPos_; }
  float Radius() const final { return radius_; }
  float SeperationRadius() const final { return seperationRadius_; }
  bool IsAlive() const final { return isAlive_; }
  Kv::Area* GetArea() const final { return area_; }
  void SetArea(Kv::Area* area) final { area_ = area; }
  IDamageReceiver* AsDamageReceiver() final { return this; }

  // IDamageReceiver: the displayed position.
  glm::vec3 Pos() final { return pos_; }
  // Applies a hit, shows the number and leaves a corpse on death; ignored once dead.
  void GetDamage(IDamageCreator* source) override;

  // Writing the displayed position also moves the node.
  void SetPos(const glm::vec3& value);
  // Places a freshly built zombie: both positions and the node.
  void ApplyPos(const glm::vec3& position);

  // dt: the run's scaled frame time; speedBonus: the horde's catch-up factor; nodes: writes the
  // node's position (the horde makes one for all its zombies' nodes a sweep). Each kind walks
  // through Walk<Kind>.
  virtual void Update(float dt, float anchorZ, float speedBonus,
                      const Platform::ChildMover& nodes) = 0;
  // The steering push away from neighbours, length 1 or zero.
  virtual glm::vec3 GetSeperation() { return glm::vec3(0.0f); }
  virtual void ResetSeperationRadius() {}
  virtual void Attack(ISoldier* target) = 0;
  // Engages the zombie: from now on it chases a soldier. A kind's Anim must change nothing on an
  // engaged zombie: the horde calls it only while isAniming is false.
  virtual void Anim() { isAniming = true; }
  // Silent death: no number, no corpse, no sound.
  virtual void Kill();
  // Called once by the horde controller after removing a dead zombie: releases the node and
  // hands this object back to its pool.
  virtual void Destroy() = 0;
  // Hands this object back without touching its node, which died with its scene.
  virtual void Retire() = 0;

  int Hp() const { return hp_; }
  // A zombie that is no boss is an EnemyNormal: the horde's sweep steps those without a virtual
  // call.
  bool IsBoss() const { return isBoss_; }

  Platform::Node* transform = nullptr;
  float moveSpeed = 0.0f;
  float timeBtwAtk = 0.0f;
  float atkTimer = 0.0f;
  float atkRange = 0.0f;
  bool isAniming = false;
  Ref<ISoldier> target;
  float maxHp = 0.0f;

 protected:
  EnemyUnit() = default;

  // The part of construction every kind shares, on a pooled node that may come back turned.
  void Setup(Platform::Node* tf);
  // The health left after a hit of dmg; the kinds differ in how the remaining health scales.
  virtual int HpAfterHit(int dmg) const { return hp_ - dmg; }
  // The walk along the road or after the target, steered by the kind's separation push; defined
  // in enemy_unit_walk.h.
  template <typename Kind>
  [[gnu::always_inline]] void Walk(float dt, float anchorZ, float speedBonus,
                                   const Platform::ChildMover& nodes);
  // The engaged part of the walk, kept out of line so the free walk of the many stays lean:
  // keeps or finds the target, turns towards it and bites on the timer; with no soldier left it
  // disengages. Answers the way to the target, zero while level with it or without one.
  glm::vec3 Chase(float dt, const Platform::ChildMover& nodes);
  // Turns the node towards dir by the fraction 10 x dt.
  void Look(const glm::vec3& dir, float dt, const Platform::ChildMover& nodes);

  float seperationRadius_ = 0.0f;
  float radius_ = 0.0f;
  int hp_ = 0;
  bool isBoss_ = false;

 private:
  void LeaveCorpse(IDamageCreator* source);

  Kv::Area* area_ = nullptr;
  glm::vec3 sPos_{0.0f};
  glm::vec3 pos_{0.0f};
  bool isAlive_ = false;
};

}  // namespace Ostrel::Kv
