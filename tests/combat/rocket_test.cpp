#include "combat/rocket.h"

#include <gtest/gtest.h>

#include "combat/combat_scene.h"
#include "foundation/pool_manager.h"

namespace Ostrel::Kv {
namespace {

using Testing::FakeZombie;

TEST(RocketTest, FliesItsFullRangeThenBurstsOnEveryZombieWithinFourUnits) {
  Testing::CombatScene world;
  world.Start();
  FakeZombie inPath({0.0f, 0.0f, 94.5f});  // 5 units out, on the path
  FakeZombie near({3.0f, 0.0f, 103.0f});   // 3.9 from the burst
  FakeZombie high({0.0f, 6.0f, 100.5f});   // height does not count
  FakeZombie far({0.0f, 0.0f, 104.7f});    // 4.2 from the burst
  for (FakeZombie* z : {&inPath, &near, &high, &far}) world.Place(z);

  Rocket* r = PoolManager::Objects<Rocket>().Get();
  r->Setup("Grenade", 4000, 0.0f, {0.0f, 2.0f, 89.5f}, {0.0f, 0.0f, 1.0f});
  EXPECT_TRUE(r->IsExplosive());
  int updates = 0;
  while (!r->HasDone()) {
    r->Update(1.0f / 12.0f, *world.game);  // one unit per update
    ++updates;
    EXPECT_FLOAT_EQ(r->anchorTF->LocalPosition().y, 1.5f);  // curve 0.5 x arc height 3
  }
  // Done once beyond the range: the 11th unit.
  EXPECT_EQ(updates, 11);
  EXPECT_NEAR(r->pos.z, 100.5f, 1e-4f);
  EXPECT_EQ(inPath.hits.size(), 0u);
  EXPECT_EQ(near.hits, std::vector<int>{4000});
  EXPECT_EQ(high.hits, std::vector<int>{4000});
  EXPECT_EQ(far.hits.size(), 0u);
  EXPECT_EQ(world.Shown("ExplosionRocket"), 1u);

  r->Destroy();
  EXPECT_EQ(world.Shown("Grenade"), 0u);
  EXPECT_EQ(PoolManager::Objects<Rocket>().Get(), r);
}

}  // namespace
}  // namespace Ostrel::Kv
