/*
 * Fires bullets along +z in a scene without a running game loop and steps them by hand to check
 * hits, walls, range and critical draws. Bullets come from the object pool, and each 0.25 s update
 * moves them 3.75 units. A hit needs the bullet to end its step in the zombie's own grid cell and
 * close enough to it.
 */
#include "combat/bullet.h"

#include <gtest/gtest.h>

#include "combat/combat_scene.h"
#include "foundation/pool_manager.h"

namespace Ostrel::Kv {
namespace {

using Testing::FakeWallPoint;
using Testing::FakeZombie;

class BulletTest : public ::testing::Test {
 protected:
  // Start wakes the pools and builds the grid, so it has to come before Fire and Place.
  void SetUp() override { world.Start(); }

  // Takes a pooled bullet rather than a new one, because Destroy puts it back there. The caller
  // updates and destroys it.
  Bullet* Fire(glm::vec3 from, int damage = 50, float critRate = 0.0f) {
    Bullet* b = PoolManager::Objects<Bullet>().Get();
    b->Setup("BulletBasic", damage, critRate, from, {0.0f, 0.0f, 1.0f});
    return b;
  }

  Testing::CombatScene world;
};

TEST_F(BulletTest, HitsOnlyMembersOfTheCellUnderIt) {
  struct Case {
    const char* what;
    glm::vec3 zombie;
    glm::vec3 from;
    bool hit;
  };
  // Cells are 2 wide; x = 1 and z = 101 are cell borders here.
  const Case cases[] = {
      {"same cell, within reach", {0.0f, 0.0f, 100.0f}, {0.0f, 0.0f, 96.0f}, true},
      {"within reach across a column border", {1.2f, 0.0f, 100.0f}, {0.8f, 0.0f, 96.0f}, false},
      {"jumped into the next row", {0.0f, 0.0f, 100.0f}, {0.0f, 0.0f, 97.5f}, false},
      {"same cell, out of reach", {0.0f, 0.0f, 100.0f}, {0.75f, 0.0f, 96.0f}, false},
  };
  // Both distance and cell count. The border case ends about 0.47 from its zombie and misses
  // because x = 0.8 and x = 1.2 lie in different columns; the last case shares the cell but ends
  // about 0.79 away.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeZombie zombie(c.zombie);
    // A fresh grid per case, as the previous zombie was a loop local and its cell must not keep
    // pointing at it.
    world.game->Horde()->CreateAreas(nullptr);
    world.Place(&zombie);
    Bullet* b = Fire(c.from);
    b->Update(0.25f, *world.game);  // 3.75 units
    EXPECT_EQ(b->HasDone(), c.hit);
    EXPECT_EQ(zombie.hits.size(), c.hit ? 1u : 0u);
    b->Destroy();
  }
}

TEST_F(BulletTest, FirstBulletKillsAndTheSecondFliesOnInTheSameTick) {
  FakeZombie zombie({0.0f, 0.0f, 100.0f});
  zombie.diesOnHit = true;
  world.Place(&zombie);
  Bullet* first = Fire({0.0f, 0.0f, 96.0f}, 60);
  // It ends about 0.27 from the zombie, close enough to hit, so only the zombie's death lets it
  // pass. The differing damage, 60 against 50, shows which bullet struck.
  Bullet* second = Fire({0.1f, 0.0f, 96.0f});
  first->Update(0.25f, *world.game);
  second->Update(0.25f, *world.game);
  EXPECT_TRUE(first->HasDone());
  EXPECT_FALSE(second->HasDone());
  EXPECT_EQ(zombie.hits, std::vector<int>{60});
  EXPECT_EQ(world.game->TimerObjects().size(), 1u);  // one impact effect
}

TEST_F(BulletTest, WallPointStopsTheBulletWithoutTakingDamage) {
  FakeWallPoint wall({0.0f, 0.0f, 100.0f});
  world.Place(&wall);
  Bullet* b = Fire({0.0f, 0.0f, 96.0f});
  b->Update(0.25f, *world.game);
  EXPECT_TRUE(b->HasDone());
  EXPECT_EQ(world.game->TimerObjects().size(), 1u);
}

TEST_F(BulletTest, ExpiresAfterItsRangeAndGoesBackToBothPools) {
  Bullet* b = Fire({0.0f, 0.0f, 20.0f});
  for (int i = 0; i < 4; ++i) b->Update(0.25f, *world.game);
  EXPECT_FALSE(b->HasDone());  // exactly 15 units is not beyond the range
  // The fifth step brings the distance to 18.75.
  b->Update(0.25f, *world.game);
  EXPECT_TRUE(b->HasDone());
  // Two pools are involved: the shown node returns to BulletBasic, and the Bullet object becomes
  // the next one that Get hands out.
  b->Destroy();
  EXPECT_EQ(world.Shown("BulletBasic"), 0u);
  EXPECT_EQ(PoolManager::Objects<Bullet>().Get(), b);
}

// The draw is made at launch: 0 never crits, 100 always does, whatever happens later.
TEST_F(BulletTest, CriticalHitIsDrawnAtLaunchAgainstTheCritRate) {
  FakeZombie zombie({0.0f, 0.0f, 100.0f});
  world.Place(&zombie);
  for (float rate : {0.0f, 100.0f}) {
    // Repeated because a draw that is wrong only now and then could pass once.
    for (int i = 0; i < 50; ++i) {
      Bullet* b = Fire({0.0f, 0.0f, 96.0f}, 50, rate);
      EXPECT_EQ(b->IsCrit(), rate > 0.0f);
      b->Update(0.25f, *world.game);
      EXPECT_EQ(b->IsCrit(), rate > 0.0f);
      b->Destroy();
    }
  }
}

}  // namespace
}  // namespace Ostrel::Kv
