/*
 * Times a weapon's shots and turns each one into a pooled projectile. Update raises the ready flag
 * and Reset clears it, but the shooting methods do not test it, so the caller has to ask
 * IsReadyToShoot. Both ways of shooting meet in CreateProjectile, which takes the stats from the
 * owner.
 */
#include "combat/weapon.h"

#include "combat/bullet.h"
#include "combat/rocket.h"
#include "contracts/run_services.h"
#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "platform/core/math.h"

namespace Ostrel::Kv {

namespace {
constexpr int kRocketDamageFactor = 5;
constexpr int kGrenadeDamageFactor = 4;
}  // namespace

Weapon::Weapon(IWeaponUser* owner, float fireRate, Projectile::Type projectileType)
    : owner(owner), fireRate(fireRate), projectileType(projectileType) {
  // A new weapon therefore waits one whole interval before it is ready.
  Reset();
}

void Weapon::Update(float dt) {
  timer -= dt;
  if (timer < 0.0f) isReadyToShoot_ = true;
}

void Weapon::Reset() {
  // With fireRate 2 and an owner's bonus of 1, the interval is 1 / (2 x 2) = 0.25 s. The product
  // must not be 0.
  timer = 1.0f / (fireRate * (1.0f + owner->FireRate()));
  isReadyToShoot_ = false;
}

void Weapon::Shoot(const glm::vec3& direction, bool reset) {
  PlaySound();
  CreateProjectile(owner->GetShootPos(), direction);
  if (reset) Reset();
}

void Weapon::CreateProjectile(const glm::vec3& pos, const glm::vec3& dir) {
  // Attack is read before CritRate: owners may compute both from the same buffs.
  Projectile* projectile = nullptr;
  switch (projectileType) {
    case Projectile::Type::Rocket:
    case Projectile::Type::Grenade: {
      const bool grenade = projectileType == Projectile::Type::Grenade;
      // An attack of 1000 becomes 4000 for a grenade and 5000 for a rocket; both use the Rocket
      // class and differ in pool key and factor.
      const int damage = owner->Attack() * (grenade ? kGrenadeDamageFactor : kRocketDamageFactor);
      Rocket* rocket = PoolManager::Objects<Rocket>().Get();
      rocket->Setup(grenade ? PoolKey::Grenade : PoolKey::RocketBasic, damage, owner->CritRate(),
                    pos, dir);
      projectile = rocket;
      break;
    }
    default: {
      const int damage = owner->Attack();
      Bullet* bullet = PoolManager::Objects<Bullet>().Get();
      bullet->Setup(PoolKey::BulletBasic, damage, owner->CritRate(), pos, dir);
      projectile = bullet;
      break;
    }
  }
  RunServices::Current()->AddProjectile(projectile);
}

void Weapon::ShootAt(IDamageReceiver* target) {
  PlaySound();
  const glm::vec3 p = owner->GetShootPos();
  CreateProjectile(p, AimFrom(p, target));
  Reset();
}

glm::vec3 Weapon::AimFrom(const glm::vec3& p, IDamageReceiver* target) {
  return Platform::Math::Normalize(target->Pos() - p);
}

}  // namespace Ostrel::Kv
