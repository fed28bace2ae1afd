// One gun of a turret: one aimed rocket a second, or volleys along its barrel when told to.
// Fires rockets unless constructed with another kind.
#pragma once

#include "combat/weapon.h"

namespace Ostrel::Kv {

class RocketGun : public Weapon {
 public:
  static constexpr float kBaseRate = 1.0f;

  explicit RocketGun(IWeaponUser* owner, Projectile::Type type = Projectile::Type::Rocket);

  using Weapon::Shoot;
  void Shoot(IDamageReceiver* target) override;
  void PlaySound() override;
};

}  // namespace Ostrel::Kv
