/*
 * Leaves aimed shots to the inherited ShootAt and supplies only the bullet kind, base rate and
 * sound.
 */
#include "combat/norm_gun.h"

#include "services/audio_manager.h"

namespace Ostrel::Kv {

NormGun::NormGun(IWeaponUser* owner) : Weapon(owner, kBaseRate, Projectile::Type::Bullet) {}

void NormGun::Shoot(IDamageReceiver* target) {
  ShootAt(target);
}

void NormGun::PlaySound() {
  AudioManager::PlayGunNormal();
}

}  // namespace Ostrel::Kv
