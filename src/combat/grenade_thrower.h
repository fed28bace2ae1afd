// The squad's grenade launcher: a rocket gun that throws grenades with their own sound.
#pragma once

#include "combat/rocket_gun.h"

namespace Ostrel::Kv {

class GrenadeThrower : public RocketGun {
 public:
  explicit GrenadeThrower(IWeaponUser* owner);

  void PlaySound() override;
};

}  // namespace Ostrel::Kv
