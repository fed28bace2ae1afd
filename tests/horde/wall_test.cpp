/*
 * Pins down how a wall turns its node's pose and z scale into a row of points. Init lays them one
 * unit apart along the node's forward direction, starting at the node itself, and stores them in
 * units. The parameterised test covers their count, places and starting state; the other two cover
 * a repeated Init and a cloned node.
 */
#include "horde/wall.h"

#include <gtest/gtest.h>

#include "app/game_types.h"
#include "horde/flock.h"
#include "horde/permanent_wall.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "support/case_name.h"

namespace Ostrel::Kv {
namespace {

struct ScaleCase {
  float scaleZ;
  int points;
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << "ScaleZ" << Testing::CaseNumber(c.scaleZ);
}

class WallLayoutTest : public testing::TestWithParam<ScaleCase> {
 protected:
  void SetUp() override { Platform::Time::Reset(); }
  Platform::Scene scene{"test"};
  Flock flock;
};

TEST_P(WallLayoutTest, PointsOneUnitApartAlongForward) {
  Platform::Node* node = scene.CreateNode("Wall");
  node->SetPosition({-9.5f, 0.0f, 30.0f});
  // The points therefore step along x from -9.5, while PosZ stays at the node's 30.
  node->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // forward is +x
  node->SetLocalScale({1.0f, 1.0f, GetParam().scaleZ});
  auto* wall = node->AddComponent<PermanentWall>();
  scene.Activate();
  wall->Init(&flock);

  EXPECT_EQ(wall->PosZ(), 30.0f);
  ASSERT_EQ(static_cast<int>(wall->units.size()), GetParam().points);
  for (int c = 0; c < GetParam().points; ++c) {
    const Wall::Unit* u = wall->units[static_cast<std::size_t>(c)];
    EXPECT_NEAR(glm::length(u->SPos() - glm::vec3(-9.5f + static_cast<float>(c), 0.0f, 30.0f)),
                0.0f, 1e-4f);
    EXPECT_TRUE(u->IsAlive());
    EXPECT_EQ(u->Radius(), 1.0f);
    EXPECT_EQ(u->SeperationRadius(), 1.0f);
    EXPECT_EQ(u->flock, &flock);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, WallLayoutTest,
                         testing::Values(ScaleCase{18.0f, 19}, ScaleCase{2.5f, 3},
                                         ScaleCase{0.0f, 1}, ScaleCase{-1.0f, 0}),
                         Testing::NameAsPrinted());

TEST(WallTest, LayingOutAgainAppends) {
  Platform::Time::Reset();
  Platform::Scene scene("test");
  Flock flock;
  Platform::Node* node = scene.CreateNode("Wall");
  node->SetLocalScale({1.0f, 1.0f, 2.0f});
  auto* wall = node->AddComponent<PermanentWall>();
  scene.Activate();
  wall->Init(&flock);
  wall->Init(&flock);
  // Scale 2 gives three points per Init, and the first three are kept.
  EXPECT_EQ(wall->units.size(), 6u);
}

// A pooled wall is a clone: it lays out points of its own, at its own pose.
TEST(WallTest, ACloneLaysOutItsOwnPoints) {
  Platform::Time::Reset();
  RegisterGameTypes();
  Platform::Scene scene("test");
  Flock flock;
  Platform::Node* node = scene.CreateNode("Wall");
  node->SetLocalScale({1.0f, 1.0f, 3.0f});
  auto* wall = node->AddComponent<PermanentWall>();
  scene.Activate();
  // The copy is taken before either wall runs Init, so the four points counted below come from the
  // clone's own call.
  Platform::Node* copy = scene.CopyNode(*node, nullptr);
  copy->SetPosition({2.0f, 0.0f, 7.0f});
  auto* clone = copy->GetComponent<PermanentWall>();
  ASSERT_NE(clone, nullptr);
  wall->Init(&flock);
  clone->Init(&flock);
  ASSERT_EQ(clone->units.size(), 4u);
  for (std::size_t c = 0; c < clone->units.size(); ++c) {
    const Wall::Unit* u = clone->units[c];
    EXPECT_NE(u, wall->units[c]);
    EXPECT_NEAR(glm::length(u->SPos() - glm::vec3(2.0f, 0.0f, 7.0f + static_cast<float>(c))), 0.0f,
                1e-4f);
    EXPECT_TRUE(u->IsAlive());
    EXPECT_EQ(u->flock, &flock);
  }
}

}  // namespace
}  // namespace Ostrel::Kv
