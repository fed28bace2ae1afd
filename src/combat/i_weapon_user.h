// The owner of a weapon: supplies the muzzle position and the stats the weapon's projectiles
// carry. Soldiers, the squad's grenade launcher and turrets.
#pragma once

#include <glm/glm.hpp>

namespace Ostrel::Kv {

class IWeaponUser {
 public:
  virtual ~IWeaponUser() = default;

  // Where projectiles start.
  virtual glm::vec3 GetShootPos() = 0;
  // Percent chance of a critical hit, 0..100.
  virtual float CritRate() = 0;
  virtual int Attack() = 0;
  // Fire-rate bonus as a fraction: 0.5 shoots 50 % faster.
  virtual float FireRate() = 0;
};

}  // namespace Ostrel::Kv
