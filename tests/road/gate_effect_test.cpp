/*
 * Checks what several kinds of gate do: head count and stat gates change the squad, while mine,
 * spike and wall gates place pooled objects on the road. Placement is measured from the anchor z
 * passed to ApplyGateEffect(), not from the gate's own position, which the tests keep at a
 * different z to tell the two apart.
 */
#include "road/gate_effect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "horde/block_wall.h"
#include "road/landing_mine.h"
#include "road/road_scene.h"

namespace Ostrel::Kv {
namespace {

constexpr float kAnchorZ = -40.0f;

class GateEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LandingMine::ReclaimAll();
    road.AddTemplate("Spike", 0);
    road.AddTemplate("BlockWall", 0)->AddComponent<BlockWall>();
    road.Start();
  }

  UserGroup& Squad() { return *road.game->Squad(); }
  // Returns the pool's single clone in use, or null when there are none or several; a clone in use
  // has a slot id other than the empty one.
  Platform::Node* OnlyShown(const std::string& pool) {
    PoolMono& clones = PoolManager::Instance()->PoolNamed(pool);
    Platform::Node* shown = nullptr;
    clones.ForEach([&](Platform::Node* clone) {
      if (clones.IdOf(clone) != SlotId{}) shown = clone;
    });
    return clones.ActiveCount() == 1 ? shown : nullptr;
  }

  Testing::RoadScene road;
};

TEST_F(GateEffectTest, HeadCountAndStatGatesGoToTheSquad) {
  ApplyGateEffect(BuffType::Plus, 3, {5.5f, 0.0f, 0.0f}, kAnchorZ);
  // The squad starts with one soldier: 1 + 3 = 4, then 4 x 2 = 8.
  EXPECT_EQ(Squad().Total(), 4);
  ApplyGateEffect(BuffType::Multifly, 2, {5.5f, 0.0f, 0.0f}, kAnchorZ);
  EXPECT_EQ(Squad().Total(), 8);
  ApplyGateEffect(BuffType::FireRate, 1, {5.5f, 0.0f, 0.0f}, kAnchorZ);
  EXPECT_FLOAT_EQ(Squad().StatBuffs().FireRate(), 0.5f);
  EXPECT_TRUE(road.game->LandingMines().empty());
}

TEST_F(GateEffectTest, MineGateLaysTwoMinesInDifferentLanesTenAheadOfTheAnchor) {
  ApplyGateEffect(BuffType::Mine, 1, {-5.5f, 0.0f, -35.0f}, kAnchorZ);
  const auto& mines = road.game->LandingMines();
  ASSERT_EQ(mines.size(), 2u);
  for (LandingMine* mine : mines) {
    EXPECT_FLOAT_EQ(mine->pos.z, kAnchorZ - 10.0f);
    EXPECT_TRUE(mine->pos.x == -6.5f || mine->pos.x == 0.0f || mine->pos.x == 6.5f);
  }
  // The test leaves open which lanes are used, but the two mines must not share one.
  EXPECT_NE(mines[0]->pos.x, mines[1]->pos.x);
  EXPECT_EQ(Squad().Total(), 1);
}

TEST_F(GateEffectTest, SpikeGatePlacesTheTrapFourOnTheHordeSide) {
  ApplyGateEffect(BuffType::Spike, 1, {5.5f, 0.0f, -35.0f}, kAnchorZ);
  Platform::Node* spike = OnlyShown("Spike");
  ASSERT_NE(spike, nullptr);
  EXPECT_EQ(spike->Position(), glm::vec3(0.0f, 0.0f, kAnchorZ + 4.0f));
}

TEST_F(GateEffectTest, WallGateHandsAPooledWallToTheHordeTenOnTheHordeSide) {
  ApplyGateEffect(BuffType::Wall, 1, {5.5f, 0.0f, -35.0f}, kAnchorZ);
  Platform::Node* node = OnlyShown("BlockWall");
  ASSERT_NE(node, nullptr);
  // z is -40 + 10 = -30; measured from the gate at -35 it would be -25.
  EXPECT_EQ(node->Position(), glm::vec3(-9.5f, 0.0f, kAnchorZ + 10.0f));
  auto* wall = node->GetComponent<BlockWall>();
  const auto& walls = road.game->Horde()->tempWalls;
  EXPECT_NE(std::find(walls.begin(), walls.end(), wall), walls.end());
  EXPECT_TRUE(wall->isPool);
}

}  // namespace
}  // namespace Ostrel::Kv
