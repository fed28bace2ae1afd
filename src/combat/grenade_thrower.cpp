/*
 * Picks only the projectile kind and the sound; aiming and base rate come from RocketGun.
 */
#include "combat/grenade_thrower.h"

#include "services/audio_manager.h"

namespace Ostrel::Kv {

GrenadeThrower::GrenadeThrower(IWeaponUser* owner) : RocketGun(owner, Projectile::Type::Grenade) {}

void GrenadeThrower::PlaySound() {
  AudioManager::PlayGrenadeThrower();
}

}  // namespace Ostrel::Kv
