/*
 * Checks EaseProgress at and beyond both ends of its range, then at a few points in between, with
 * loops over tables; the trace gives the ease's number when a check fails.
 */
#include "platform/core/ease.h"

#include <gtest/gtest.h>

namespace Ostrel::Platform {
namespace {

// The end-point test knows just the eases listed here, so one added to the enum must be added by
// hand.
constexpr Ease kAllEases[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                              Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                              Ease::OutSine,   Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                              Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::OutBounce,
                              Ease::InExpo,    Ease::OutExpo};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease e : kAllEases) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(EaseProgress(e, 0.0f), 0.0f);
    EXPECT_EQ(EaseProgress(e, 1.0f), 1.0f);
    EXPECT_EQ(EaseProgress(e, -0.5f), 0.0f);
    EXPECT_EQ(EaseProgress(e, 1.5f), 1.0f);
  }
}

TEST(EaseTest, CurvesHaveTheirShapeInBetween) {
  struct Case {
    Ease ease;
    float progress;
    float eased;
  };
  // InOutQuad at 0.25 is still in its first half, 2 * 0.25 * 0.25 = 0.125; OutCubic at 0.5 is 1 -
  // 0.5^3 = 0.875.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},    {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InSine, 0.5f, 0.29289f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EaseProgress(c.ease, c.progress), c.eased, 1e-4f);
  }
  EXPECT_GT(EaseProgress(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
}

}  // namespace
}  // namespace Ostrel::Platform
