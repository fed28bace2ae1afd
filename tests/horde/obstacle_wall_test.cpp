#include "horde/obstacle_wall.h"

#include <gtest/gtest.h>

#include "horde/flock.h"
#include "horde/horde_scene.h"

namespace Ostrel::Kv {
namespace {

class ObstacleWallTest : public Testing::HordeScene {
 protected:
  void SetUp() override {
    HordeScene::SetUp();
    Platform::Node* node = scene.CreateNode("Obstacle");
    node->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    node->SetLocalScale({1.0f, 1.0f, 3.0f});
    wall = node->AddComponent<ObstacleWall>();
    wall->Init({-2.0f, 0.0f, -10.0f}, true);
    wall->Init(&flock);
    Squad().Spawn(2);
    ASSERT_EQ(Squad().Total(), 3);
  }

  Flock flock;
  ObstacleWall* wall = nullptr;
};

TEST_F(ObstacleWallTest, KillsTheFirstSoldierTouchingEachPointPerFrame) {
  Soldier(0)->SetPos({0.0f, 0.0f, -10.5f});    // 0.5 from the point at x = 0
  Soldier(1)->SetPos({0.0f, 0.0f, -10.5f});    // same spot, later in the list
  Soldier(2)->SetPos({-1.5f, 0.0f, -10.85f});  // 0.86 from the nearest points
  wall->MUpdate(0.1f, 50.0f);
  EXPECT_FALSE(Soldier(0)->IsAlive());
  EXPECT_TRUE(Soldier(1)->IsAlive());
  EXPECT_TRUE(Soldier(2)->IsAlive());
  // The first one stays listed until the squad sweeps it, so the second survives this frame too.
  wall->MUpdate(0.1f, 50.0f);
  EXPECT_TRUE(Soldier(1)->IsAlive());
}

TEST_F(ObstacleWallTest, WallPhasingSparesEveryone) {
  Squad().wallPhasingTimer = 5.0f;
  Soldier(0)->SetPos({-2.0f, 0.0f, -10.0f});
  wall->MUpdate(0.1f, 50.0f);
  EXPECT_TRUE(Soldier(0)->IsAlive());
}

TEST_F(ObstacleWallTest, BrokenObstacleKillsNobody) {
  for (int i = 0; i < 16; ++i) wall->MUpdate(0.1f, -50.0f);
  ASSERT_FALSE(wall->IsAlive());
  Soldier(0)->SetPos({-2.0f, 0.0f, -10.0f});
  wall->MUpdate(0.1f, -50.0f);
  EXPECT_TRUE(Soldier(0)->IsAlive());
}

}  // namespace
}  // namespace Ostrel::Kv
