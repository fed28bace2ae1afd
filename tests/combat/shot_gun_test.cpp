/*
 * Fires a ShotGun with one, three and two balls at a target straight ahead and measures each
 * launch angle. Ball i of n flies at (i - (n - 1) / 2) * 10 degrees, so two balls go to -5 and 5.
 */
#include "combat/shot_gun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/combat_scene.h"
#include "combat/fake_weapon_user.h"

namespace Ostrel::Kv {
namespace {

TEST(ShotGunTest, FanSpreadsEvenlyAboutTheAim) {
  Testing::CombatScene world;
  world.Start();
  Testing::FakeWeaponUser owner;
  Testing::FixedTarget target(owner.shootPos + glm::vec3(0.0f, 0.0f, 10.0f));
  struct Case {
    int balls;
    std::vector<float> degrees;  // from +z towards +x
  };
  const Case cases[] = {{1, {0.0f}}, {3, {-10.0f, 0.0f, 10.0f}}, {2, {-5.0f, 5.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balls);
    // Shots of earlier cases stay in the list, so this case's balls start at this index.
    const std::size_t firedBefore = world.game->Projectiles().size();
    ShotGun gun(&owner, c.balls, 10.0f);
    EXPECT_FLOAT_EQ(gun.timer, 0.5f);
    gun.Shoot(&target);
    ASSERT_EQ(world.game->Projectiles().size(), firedBefore + c.degrees.size());
    for (size_t i = 0; i < c.degrees.size(); ++i) {
      const glm::vec3 d = world.game->Projectiles()[firedBefore + i]->direction;
      EXPECT_NEAR(std::atan2(d.x, d.z) * 180.0f / 3.14159265f, c.degrees[i], 1e-3f);
    }
  }
}

}  // namespace
}  // namespace Ostrel::Kv
