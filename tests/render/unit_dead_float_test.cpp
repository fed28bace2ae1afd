#include "render/unit_dead_float.h"

#include <gtest/gtest.h>

#include "foundation/pool_manager.h"
#include "render/effects_scene.h"
#include "render/enemy_sink.h"
#include "render/unit_falling.h"
#include "support/case_name.h"

namespace Ostrel::Kv {
namespace {

using UnitDeadFloatTest = EffectsScene;

constexpr float kFlightStep = 0.02f;

// A corpse thrown from the road's centre so that its full throw ends at x = landingX.
UnitDeadFloat* Throw(GameManager* game, float landingX) {
  const glm::vec3 dir(landingX / UnitDeadFloat::kMaxThrow, 0.0f, 0.0f);
  UnitDeadFloat* dead =
      UnitDeadFloat::Create({0.0f, 0.0f, 5.0f}, glm::quat(1, 0, 0, 0), dir, "EnemyDeadA");
  game->AddTimerObject(dead);
  return dead;
}

TEST_F(UnitDeadFloatTest, FliesAnArcWhosePeakIsItsHeight) {
  UnitDeadFloat* dead = Throw(game, 3.0f);
  EXPECT_GE(dead->height, 1.5f);
  EXPECT_LE(dead->height, 5.25f);
  Platform::Node* node = dead->tf;
  for (int i = 0; i < 20; ++i) Tick(kFlightStep);  // progress 0.7: t = 0.5, the curve's peak
  EXPECT_NEAR(node->Position().y, dead->height, 1e-3f);
  EXPECT_NEAR(node->Position().x, 3.0f * 1.4f / 1.5f, 1e-4f);  // throw scale 2 x 0.7 = 1.4
  EXPECT_NEAR(node->Position().z, 5.0f, 1e-6f);
  for (int i = 0; i < 5; ++i)
    Tick(kFlightStep);  // progress 0.875: full throw (1.5 x dir) from 0.75
  EXPECT_NEAR(node->Position().x, 3.0f, 1e-4f);
}

struct LandingCase {
  float landingX;
  bool fallsOff;
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const LandingCase& c, std::ostream* os) {
  *os << "LandsAt" << Testing::CaseNumber(c.landingX);
}

class UnitDeadFloatLanding : public UnitDeadFloatTest,
                             public testing::WithParamInterface<LandingCase> {};

TEST_P(UnitDeadFloatLanding, BeyondTheRoadEdgeItDropsOtherwiseItSinks) {
  const LandingCase c = GetParam();
  UnitDeadFloat* dead = Throw(game, c.landingX);
  Platform::Node* node = dead->tf;
  // Still high in the air past the edge: the landing test fails while the curve is above 0.1.
  for (int i = 0; i < 30; ++i) Tick(kFlightStep);  // t = 0.75
  EXPECT_FALSE(dead->isOutGround);
  int ticks = 30;
  while (ticks < 200 && game->TimerObjects().size() == 1 && game->TimerObjects()[0] == dead) {
    Tick(kFlightStep);
    ++ticks;
  }
  ASSERT_EQ(game->TimerObjects().size(), 1u);
  if (c.fallsOff) {
    EXPECT_LT(ticks * kFlightStep, 1.75f) << "ends as soon as it comes down";
    auto* falling = dynamic_cast<UnitFalling*>(game->TimerObjects()[0]);
    ASSERT_NE(falling, nullptr);
    EXPECT_EQ(falling->tf, node);
    const float y = node->Position().y;
    Tick(0.1f);
    EXPECT_NEAR(node->Position().y, y - 2.5f, 1e-4f);
    for (int i = 0; i < 50; ++i) Tick(0.1f);  // 5 s have passed
    Tick(0.1f);
    EXPECT_TRUE(game->TimerObjects().empty());
    EXPECT_FALSE(node->ActiveFlag());
  } else {
    EXPECT_GE(ticks * kFlightStep, 1.75f) << "lies on the road for its full lifetime";
    auto* sink = dynamic_cast<EnemySink*>(game->TimerObjects()[0]);
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->tf, node);
    EXPECT_NEAR(node->Position().x, c.landingX, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, UnitDeadFloatLanding,
                         testing::Values(LandingCase{9.5f, true}, LandingCase{-9.5f, true},
                                         LandingCase{9.4f, false}, LandingCase{-9.4f, false}),
                         Testing::NameAsPrinted());

TEST_F(UnitDeadFloatTest, OutOfGroundIsDecidedOnlyAfterHalfTheFlight) {
  // Thrown far out at once: beyond the edge early, but t <= 0.5 keeps it flying even where the
  // rising curve is still low.
  UnitDeadFloat* dead = Throw(game, 300.0f);
  Tick(kFlightStep);
  Tick(kFlightStep);
  EXPECT_GT(std::abs(dead->tf->Position().x), UnitDeadFloat::kRoadEdge);
  EXPECT_FALSE(dead->isOutGround);
}

}  // namespace
}  // namespace Ostrel::Kv
