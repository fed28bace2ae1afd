#include "render/unit_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"
#include "render/gpu_renderer.h"
#include "support/case_name.h"

namespace Ostrel::Kv {
namespace {

class UnitRendererTest : public testing::Test {
 protected:
  void SetUp() override { Platform::Time::Reset(); }

  Platform::Renderer* NewRenderer() {
    return scene.CreateNode("Body")->AddComponent<Platform::Renderer>();
  }

  Platform::Scene scene{"test"};
};

TEST_F(UnitRendererTest, FlashRisesToFullThenFallsAndEndsAtExactlyZero) {
  UnitRenderer r(NewRenderer());
  r.SetHit();
  EXPECT_EQ(r.hitDir, -1.0f);
  EXPECT_EQ(r.hitTimer, 1.0f);

  r.UpdateHit(0.05f);
  EXPECT_NEAR(r.renderer->GetFloat("_Hit"), 0.5f, 1e-5f);
  r.UpdateHit(0.05f);
  EXPECT_NEAR(r.renderer->GetFloat("_Hit"), 1.0f, 1e-5f);  // full flash after 0.1 s
  EXPECT_EQ(r.hitDir, 1.0f);
  r.UpdateHit(0.05f);
  EXPECT_NEAR(r.renderer->GetFloat("_Hit"), 0.5f, 1e-5f);
  r.UpdateHit(0.05f);
  EXPECT_EQ(r.renderer->GetFloat("_Hit"), 0.0f);  // the final write is exactly 0
  EXPECT_EQ(r.hitDir, 0.0f);

  // Idle again: further updates write nothing (an override written now would show as a change).
  r.renderer->SetFloat("_Hit", 0.25f);
  r.UpdateHit(0.05f);
  EXPECT_EQ(r.renderer->GetFloat("_Hit"), 0.25f);
}

TEST_F(UnitRendererTest, ARendererThatIsNeverHitNeverWritesHit) {
  UnitRenderer r(NewRenderer(), 0.6f);
  r.RunClock(1.0f);
  for (int i = 0; i < 120; ++i) r.UpdateHit(1.0f / 60.0f);
  EXPECT_FALSE(r.renderer->Overrides().Has("_Hit"));
  EXPECT_FALSE(r.renderer->Overrides().Has("_DT"));
}

struct ThrottleCase {
  float interval;
  float secondHitAfter;
  bool accepted;
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const ThrottleCase& c, std::ostream* os) {
  *os << "Interval" << Testing::CaseNumber(c.interval) << "_HitAgainAfter"
      << Testing::CaseNumber(c.secondHitAfter);
}

class UnitRendererThrottle : public UnitRendererTest,
                             public testing::WithParamInterface<ThrottleCase> {};

TEST_P(UnitRendererThrottle, SecondFlashIsRefusedWhileTheThrottleRuns) {
  const ThrottleCase c = GetParam();
  UnitRenderer r(NewRenderer(), c.interval);
  r.SetHit();
  const float dt = 0.05f;
  for (float t = 0.0f; t < c.secondHitAfter - 1e-4f; t += dt) r.UpdateHit(dt);
  // By now the first flash has risen and is falling or idle; an accepted hit restarts it.
  r.SetHit();
  EXPECT_EQ(r.hitDir == -1.0f && r.hitTimer == 1.0f, c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Intervals, UnitRendererThrottle,
                         testing::Values(ThrottleCase{0.2f, 0.1f, false},
                                         ThrottleCase{0.2f, 0.25f, true},
                                         ThrottleCase{0.6f, 0.5f, false},
                                         ThrottleCase{0.6f, 0.65f, true},
                                         ThrottleCase{0.0f, 0.05f, true}),
                         Testing::NameAsPrinted());

TEST_F(UnitRendererTest, RepeatedHitsWithAnIntervalFlashOncePerInterval) {
  // A mine lit every frame: one flash start per 0.6 s.
  UnitRenderer r(NewRenderer(), 0.6f);
  int starts = 0;
  for (int i = 0; i < 36; ++i) {  // 1.8 s of frames
    r.SetHit();
    if (r.litmitTimer == 0.6f) ++starts;  // the throttle restarts only with a new flash
    r.UpdateHit(0.05f);
  }
  EXPECT_EQ(starts, 3);
}

TEST_F(UnitRendererTest, PhaseIsAHundredthBelowOneAndDiffersBetweenUnits) {
  std::set<float> phases;
  for (int i = 0; i < 20; ++i) {
    UnitRenderer r(NewRenderer());
    EXPECT_GE(r.phase, 0.0f);
    EXPECT_LE(r.phase, 0.99f);
    const float hundredths = r.phase * 100.0f;
    EXPECT_NEAR(hundredths, std::nearbyint(hundredths), 1e-3f);
    phases.insert(r.phase);
  }
  EXPECT_GT(phases.size(), 1u);
}

TEST_F(UnitRendererTest, TheClockRunsFromItsPhaseOnTheSharedTimeWithoutWrites) {
  UnitRenderer r(NewRenderer());
  r.RunClock(1.25f);
  const double start = Platform::AnimationTime::Now();
  Platform::AnimationTime::Advance(0.25f);
  Platform::AnimationTime::Advance(0.25f);
  const Platform::AnimationClock& clock = r.renderer->Clock();
  ASSERT_TRUE(clock.running);
  EXPECT_NEAR(clock.At(Platform::AnimationTime::Now()) - r.phase,
              1.25 * (Platform::AnimationTime::Now() - start), 1e-4);
  EXPECT_TRUE(r.propertyBlock.Empty());  // nothing was written per frame

  // Another body of the same owner takes the clock along.
  Platform::Renderer* other = NewRenderer();
  r.Refresh(other);
  EXPECT_TRUE(other->Clock().running);
  EXPECT_EQ(other->Clock().origin, clock.origin);
}

TEST_F(UnitRendererTest, ResetForAReusedNodeStartsFromEmptyOverrides) {
  UnitRenderer r(NewRenderer(), 0.2f);
  r.SetHit();
  r.UpdateHit(0.05f);
  Platform::Renderer* fresh = NewRenderer();
  r.Reset(fresh);
  EXPECT_EQ(r.renderer, fresh);
  EXPECT_TRUE(r.propertyBlock.Empty());
  EXPECT_EQ(r.hitDir, 0.0f);
  EXPECT_EQ(r.interval, 0.0f);
  r.SetHit();  // the old throttle is gone
  EXPECT_EQ(r.hitDir, -1.0f);
}

TEST_F(UnitRendererTest, TheWholeOverrideSetIsAppliedOnEveryChange) {
  GPURenderer g(NewRenderer());
  g.SetFloat("_DT", 0.7f);
  g.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  // Something else replaced the renderer's overrides; the next change restores the full set.
  g.renderer->SetPropertyBlock(Platform::PropertyOverrides{});
  g.SetFloat("_Hit", 0.5f);
  EXPECT_FLOAT_EQ(g.renderer->GetFloat("_DT"), 0.7f);
  EXPECT_EQ(g.renderer->GetColor("_Color"), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_FLOAT_EQ(g.renderer->GetFloat("_Hit"), 0.5f);
}

TEST_F(UnitRendererTest, WrappingANodeWithoutARendererIsAClearError) {
  Platform::Node* bare = scene.CreateNode("Bare");
  EXPECT_THROW(UnitRenderer{bare}, std::logic_error);
  EXPECT_THROW(GPURenderer{bare}, std::logic_error);
}

TEST_F(UnitRendererTest, SetActiveSwitchesTheRenderersOwnNode) {
  GPURenderer g(NewRenderer());
  g.SetActive(false);
  EXPECT_FALSE(g.renderer->GetNode()->ActiveFlag());
  g.SetActive(true);
  EXPECT_TRUE(g.renderer->GetNode()->ActiveFlag());
}

}  // namespace
}  // namespace Ostrel::Kv
