// A silent gun that fires a fan of bullets per shot, spread evenly about the aim direction
// (three balls 10 degrees apart fly at -10, 0 and +10 degrees). No one carries it in the game.
#pragma once

#include "combat/weapon.h"

namespace Ostrel::Kv {

class ShotGun : public Weapon {
 public:
  static constexpr float kBaseRate = 2.0f;

  ShotGun(IWeaponUser* owner, int nbBallsInShell, float angleBtwBall);

  using Weapon::Shoot;
  void Shoot(IDamageReceiver* target) override;
  void PlaySound() override {}

  int nbBallsInShell;
  float angleBtwBall;  // degrees
};

}  // namespace Ostrel::Kv
