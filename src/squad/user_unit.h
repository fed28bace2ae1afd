// One soldier of the squad: a pooled soldier node with its animated renderer, a gun that aims
// and fires on its own, hit points, a health bar and damage numbers, and a body left behind on
// death. Attack, crit rate and fire-rate bonus come from the squad's shared stat buffs.
//
// Soldier objects are recycled: Create takes one from a process-wide pool and sets it up as a
// new soldier with a new id; Destroy releases its node and effects and hands it back. Holders
// that can outlive a soldier (a zombie's target) keep a Ref<ISoldier>.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "combat/i_weapon_user.h"
#include "contracts/i_soldier.h"
#include "foundation/slot_pool.h"
#include "foundation/vfx_object.h"
#include "platform/core/node.h"
#include "platform/particles/particle_system.h"
#include "render/unit_renderer.h"

namespace Ostrel::Kv {

class NormGun;
class StatBuffs;

class UserUnit : public IWeaponUser, public ISoldier, public Pooled {
 public:
  static constexpr const char* kPoolName = "UserUnit";
  // The next id to hand out, kept by the session; it only grows, across runs too.
  static int& ID();

  // A new soldier (pooled object, node from the "User" pool) with the next id and full health.
  static UserUnit* Create(StatBuffs* statBuffs);

  UserUnit();
  ~UserUnit() override;
  UserUnit(const UserUnit&) = delete;
  UserUnit& operator=(const UserUnit&) = delete;

  // Animation and firing; called while alive and the squad is ready.
  void Update(float dt);

  // The muzzle's world position at ground height.
  glm::vec3 GetShootPos() override;
  float CritRate() override;
  int Attack() override;
  float FireRate() override;

  glm::vec3 Pos() const override;
  void SetPos(const glm::vec3& value);
  glm::vec3 LocalPos() const;
  void SetLocalPos(const glm::vec3& value);

  void GetDamage(int value, const glm::vec3& dir) override;
  void GetKilled() override;
  void RestoreHp();
  bool IsMaxHeath() const { return maxHp <= static_cast<float>(hp_); }
  void AddStatBuffFx();
  // Returns the node, ends running effects and hands this object back to the pool.
  void Destroy();
  // Hands this object back without touching its node, which died with its scene.
  void Retire();

  bool IsAlive() const override { return isAlive_; }
  int Hp() const { return hp_; }

  int id = 0;
  float maxHp = 0.0f;
  bool isTransitioning = false;
  Platform::Node* transform = nullptr;
  glm::vec3 pos{0.0f};
  UnitRenderer renderer;
  std::unique_ptr<NormGun> weapon;
  Platform::Node* shootTF = nullptr;
  // The flash at the gun's tip, optional: a "Muzzle" child of ShootTF with a particle effect.
  Platform::ParticleSystem* muzzleFX = nullptr;
  StatBuffs* buffs = nullptr;
  Ref<VFXObject> statBuffFX;
  Ref<VFXObject> healthFX;

 private:
  void Setup(StatBuffs* statBuffs);
  void Die(const glm::vec3& dir);
  void Release();
  static SlotPool<UserUnit>& Units();

  bool isAlive_ = false;
  int hp_ = 0;
};

}  // namespace Ostrel::Kv
