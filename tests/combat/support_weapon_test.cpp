/*
 * Throws three grenades in a row from a SupportWeapon that has no owner and no wait between calls,
 * and checks what each carries.
 */
#include "combat/support_weapon.h"

#include <gtest/gtest.h>

#include "combat/combat_scene.h"

namespace Ostrel::Kv {
namespace {

TEST(SupportWeaponTest, EveryCallThrowsANeverCriticalGrenadeFromTheGivenPosition) {
  Testing::CombatScene world;
  world.Start();
  SupportWeapon launcher;
  for (int i = 0; i < 3; ++i) launcher.Shoot({1.0f, 1.0f, 50.0f + i}, {0.0f, 0.0f, 1.0f});
  ASSERT_EQ(world.game->Projectiles().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    Projectile* g = world.game->Projectiles()[static_cast<size_t>(i)];
    EXPECT_EQ(g->Attack(), 4000);
    EXPECT_FALSE(g->IsCrit());
    EXPECT_TRUE(g->IsExplosive());
    // The launch height is dropped, from y = 1 to y = 0, while x and z are kept.
    EXPECT_EQ(g->pos, glm::vec3(1.0f, 0.0f, 50.0f + i));
  }
  EXPECT_EQ(world.Shown("Grenade"), 3u);
}

}  // namespace
}  // namespace Ostrel::Kv
