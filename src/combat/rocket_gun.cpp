/*
 * Leaves aimed shots to the inherited ShootAt and passes the projectile kind through for derived
 * launchers.
 */
#include "combat/rocket_gun.h"

#include "services/audio_manager.h"

namespace Ostrel::Kv {

RocketGun::RocketGun(IWeaponUser* owner, Projectile::Type type) : Weapon(owner, kBaseRate, type) {}

void RocketGun::Shoot(IDamageReceiver* target) {
  ShootAt(target);
}

void RocketGun::PlaySound() {
  AudioManager::PlayGunRocket();
}

}  // namespace Ostrel::Kv
