/*
 * Sets off blasts with ExplodeEnemies, which hits live receivers that are inside the radius and
 * also within the block of cells around the centre. Damage does not fall off with distance: close
 * and edge both take the full 1000.
 */
#include "combat/utils_explode.h"

#include <gtest/gtest.h>

#include "combat/combat_scene.h"
#include "combat/spike.h"

namespace Ostrel::Kv {
namespace {

using Testing::FakeWallPoint;
using Testing::FakeZombie;

TEST(UtilsExplodeTest, FullAttackToLiveReceiversInsideTheRadiusAndTheCellBlock) {
  Testing::CombatScene world;
  world.Start();
  Spike::Unit blast(1000);
  blast.Refresh({-0.9f, 0.0f, 100.0f});

  FakeZombie close({-0.5f, 0.0f, 100.0f});
  FakeZombie edge({-0.9f, 0.0f, 104.8f});     // 4.8 away, still in the block
  FakeZombie outside({-5.4f, 0.0f, 100.0f});  // 4.5 away, three columns over
  FakeZombie dead({-1.0f, 0.0f, 100.0f});
  dead.alive = false;
  FakeWallPoint wall({-0.9f, 0.0f, 101.0f});
  for (ISeperation* m : std::initializer_list<ISeperation*>{&close, &edge, &outside, &dead, &wall})
    world.Place(m);
  ASSERT_EQ(outside.pos.x, -5.4f);
  // Guards the premise: outside is 4.5 away, inside the radius of 5, so only its column spares it.
  // Edge is two rows away and still gets hit.
  ASSERT_GT(
      world.game->Horde()->GetArea(blast.Pos())->w - world.game->Horde()->GetArea(outside.pos)->w,
      2);

  Utils::ExplodeEnemies(&blast, 5.0f);
  EXPECT_EQ(close.hits, std::vector<int>{1000});
  EXPECT_EQ(edge.hits, std::vector<int>{1000});
  EXPECT_TRUE(outside.hits.empty());
  EXPECT_TRUE(dead.hits.empty());

  Utils::ExplodeEnemies(&blast, 4.8f);  // the radius is exclusive
  EXPECT_EQ(edge.hits.size(), 1u);
  EXPECT_EQ(close.hits.size(), 2u);
}

}  // namespace
}  // namespace Ostrel::Kv
