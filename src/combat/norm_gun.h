// Every soldier's gun: 5 aimed bullets a second before bonuses.
#pragma once

#include "combat/weapon.h"

namespace Ostrel::Kv {

class NormGun : public Weapon {
 public:
  static constexpr float kBaseRate = 5.0f;

  explicit NormGun(IWeaponUser* owner);

  using Weapon::Shoot;
  void Shoot(IDamageReceiver* target) override;
  void PlaySound() override;
};

}  // namespace Ostrel::Kv
