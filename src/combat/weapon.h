// The base of every weapon: a fire-rate timer, the owner that supplies muzzle and stats, and
// the launch of one pooled projectile of the weapon's kind, handed to the run controller.
//
// The interval is 1 / (fireRate x (1 + owner's bonus)), read at every Reset, so a buff changes
// it from the next shot on. Overshoot is not carried over: Reset sets a whole interval.
#pragma once

#include <glm/glm.hpp>

#include "combat/i_weapon_user.h"
#include "combat/projectile.h"
#include "contracts/i_damage_receiver.h"

namespace Ostrel::Kv {

class Weapon {
 public:
  // Reads owner's FireRate, so the owner must be able to answer it already.
  Weapon(IWeaponUser* owner, float fireRate, Projectile::Type projectileType);
  virtual ~Weapon() = default;
  Weapon(const Weapon&) = delete;
  Weapon& operator=(const Weapon&) = delete;

  // Counts the timer down; ready once it has gone below 0.
  void Update(float dt);
  void Reset();

  // Aimed shot(s) at target, then Reset.
  virtual void Shoot(IDamageReceiver* target) = 0;
  // Unaimed shot along direction; only with reset does it restart the timer.
  void Shoot(const glm::vec3& direction, bool reset = false);
  virtual void PlaySound() = 0;

  // Launches one projectile of the weapon's kind from pos along dir.
  void CreateProjectile(const glm::vec3& pos, const glm::vec3& dir);

  bool IsReadyToShoot() const { return isReadyToShoot_; }

  IWeaponUser* owner;
  float fireRate;
  float timer = 0.0f;
  Projectile::Type projectileType;

 protected:
  // Sound, one projectile from the muzzle towards target, Reset.
  void ShootAt(IDamageReceiver* target);
  // Normalised direction from the muzzle p to target; zero when target sits on the muzzle.
  static glm::vec3 AimFrom(const glm::vec3& p, IDamageReceiver* target);

 private:
  bool isReadyToShoot_ = false;
};

}  // namespace Ostrel::Kv
