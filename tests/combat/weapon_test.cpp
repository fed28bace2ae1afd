/*
 * Fires guns for a fake owner and inspects the timer and the projectiles added to the game's list.
 * A gun counts down through Update, is ready once its timer is below 0, and builds each projectile
 * from the owner's stats at the time of the shot. Aimed shots restart the timer, while shots given
 * a bare direction do so only on request.
 */
#include "combat/weapon.h"

#include <gtest/gtest.h>

#include "combat/combat_scene.h"
#include "combat/fake_weapon_user.h"
#include "combat/grenade_thrower.h"
#include "combat/norm_gun.h"
#include "combat/rocket_gun.h"

namespace Ostrel::Kv {
namespace {

using Testing::FakeWeaponUser;
using Testing::FixedTarget;

class WeaponTest : public ::testing::Test {
 protected:
  // Shots take pooled objects and join the game's list, so the scene must be awake first.
  void SetUp() override { world.Start(); }

  Testing::CombatScene world;
  FakeWeaponUser owner;
};

TEST_F(WeaponTest, GunWaitsOneIntervalAndTheBonusCountsFromTheNextReset) {
  NormGun gun(&owner);
  EXPECT_FLOAT_EQ(gun.timer, 0.2f);
  EXPECT_FALSE(gun.IsReadyToShoot());

  gun.Update(0.2f);  // exactly 0 is not yet below 0
  EXPECT_FALSE(gun.IsReadyToShoot());
  gun.Update(0.01f);
  EXPECT_TRUE(gun.IsReadyToShoot());

  // A bonus shortens the interval by division: 0.2 / 1.5 = 2/15. It is applied when the timer is
  // next set, so the current value stays at -0.01.
  owner.fireRate = 0.5f;  // the buff starts: the running interval is kept
  EXPECT_NEAR(gun.timer, -0.01f, 1e-6f);
  FixedTarget target({0.0f, 0.0f, 110.0f});
  gun.Shoot(&target);
  EXPECT_FALSE(gun.IsReadyToShoot());
  EXPECT_NEAR(gun.timer, 2.0f / 15.0f, 1e-6f);  // the overshoot is not carried over
}

TEST_F(WeaponTest, AimedShotLaunchesAFlatBulletTowardsTheTarget) {
  owner.attack = 60;
  owner.critRate = 100.0f;
  NormGun gun(&owner);
  FixedTarget target({3.0f, 5.0f, 104.0f});
  gun.Shoot(&target);

  ASSERT_EQ(world.game->Projectiles().size(), 1u);
  Projectile* p = world.game->Projectiles()[0];
  EXPECT_FALSE(p->IsExplosive());
  EXPECT_EQ(p->Attack(), 60);
  EXPECT_TRUE(p->IsCrit());
  // The muzzle is at y = 1, but the projectile starts on the ground plane.
  EXPECT_EQ(p->pos, glm::vec3(0.0f, 0.0f, 100.0f));
  // Aimed in 3D, then flattened without renormalising.
  const glm::vec3 d = glm::normalize(glm::vec3(3.0f, 4.0f, 4.0f));
  // The offset (3, 4, 4) has length sqrt(41), so after y is cleared the direction is only about
  // 0.78 long.
  EXPECT_NEAR(p->direction.x, d.x, 1e-6f);
  EXPECT_EQ(p->direction.y, 0.0f);
  EXPECT_NEAR(p->direction.z, d.z, 1e-6f);
  EXPECT_EQ(p->speed, 15.0f);
  EXPECT_EQ(p->maxDist, 15.0f);
  EXPECT_EQ(world.Shown("BulletBasic"), 1u);
  // One read of each stat per shot, attack before crit rate.
  EXPECT_EQ(owner.reads, "AC");
}

TEST_F(WeaponTest, ProjectileKindsCarryTheirDamageAndTemplate) {
  struct Case {
    Projectile::Type type;
    const char* pool;
    int damage;
    bool explosive;
    float speed;
  };
  // The last row is a value outside the three kinds: it must fall back to the bullet's template,
  // damage and speed.
  const Case cases[] = {
      {Projectile::Type::Bullet, "BulletBasic", 1000, false, 15.0f},
      {Projectile::Type::Rocket, "RocketBasic", 5000, true, 12.0f},
      {Projectile::Type::Grenade, "Grenade", 4000, true, 12.0f},
      {static_cast<Projectile::Type>(7), "BulletBasic", 1000, false, 15.0f},
  };
  owner.attack = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    // Nothing is released between cases, and BulletBasic is used twice, so both counts are
    // compared with their values before the shot.
    const std::size_t firedBefore = world.game->Projectiles().size();
    const std::size_t shownBefore = world.Shown(c.pool);
    RocketGun gun(&owner, c.type);
    gun.Shoot(glm::vec3(0.0f, 0.0f, 1.0f));
    ASSERT_EQ(world.game->Projectiles().size(), firedBefore + 1);
    Projectile* p = world.game->Projectiles().back();
    EXPECT_EQ(p->Attack(), c.damage);
    EXPECT_EQ(p->IsExplosive(), c.explosive);
    EXPECT_EQ(p->speed, c.speed);
    EXPECT_EQ(world.Shown(c.pool), shownBefore + 1);
  }
}

TEST_F(WeaponTest, UnaimedShotRestartsTheTimerOnlyWhenAsked) {
  RocketGun gun(&owner);
  // The interval is 1 s, so this leaves the timer at -1, a value that shows plainly whether a shot
  // has touched it.
  gun.Update(2.0f);
  gun.Shoot(glm::vec3(0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(gun.IsReadyToShoot());
  EXPECT_FLOAT_EQ(gun.timer, -1.0f);
  gun.Shoot(glm::vec3(0.0f, 0.0f, 1.0f), true);
  EXPECT_FALSE(gun.IsReadyToShoot());
  EXPECT_FLOAT_EQ(gun.timer, 1.0f);
  EXPECT_EQ(world.game->Projectiles().size(), 2u);
}

TEST_F(WeaponTest, TargetOnTheMuzzleGivesAStillProjectile) {
  NormGun gun(&owner);
  // The offset to the target is zero, and normalising it would divide by zero and give NaN. The
  // direction must be zero instead, so the update leaves the projectile in place.
  FixedTarget target(owner.shootPos);
  gun.Shoot(&target);
  ASSERT_EQ(world.game->Projectiles().size(), 1u);
  Projectile* p = world.game->Projectiles()[0];
  EXPECT_EQ(p->direction, glm::vec3(0.0f));
  p->Update(0.5f, *world.game);
  EXPECT_EQ(p->pos, glm::vec3(0.0f, 0.0f, 100.0f));
}

}  // namespace
}  // namespace Ostrel::Kv
