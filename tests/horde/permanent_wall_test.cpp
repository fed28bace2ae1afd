/*
 * Checks that Shift carries a wall's node, its PosZ and its laid-out points along z by the same
 * amount.
 */
#include "horde/permanent_wall.h"

#include <gtest/gtest.h>

#include "horde/flock.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace Ostrel::Kv {
namespace {

TEST(PermanentWallTest, ShiftMovesNodePosZAndEveryPoint) {
  Platform::Time::Reset();
  Platform::Scene scene("test");
  Flock flock;
  Platform::Node* node = scene.CreateNode("Wall");
  node->SetPosition({3.0f, 0.0f, 150.0f});
  node->SetLocalScale({1.0f, 1.0f, 2.0f});  // forward stays +z
  auto* wall = node->AddComponent<PermanentWall>();
  scene.Activate();
  wall->Init(&flock);
  ASSERT_EQ(wall->units.size(), 3u);

  wall->Shift(-200.0f);
  // 150 - 200 = -50, with x and y untouched; whole numbers this small are exact in float, so plain
  // equality works.
  EXPECT_EQ(wall->PosZ(), -50.0f);
  EXPECT_EQ(node->Position(), glm::vec3(3.0f, 0.0f, -50.0f));
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(wall->units[static_cast<std::size_t>(c)]->SPos(),
              glm::vec3(3.0f, 0.0f, -50.0f + static_cast<float>(c)));
}

}  // namespace
}  // namespace Ostrel::Kv
