#include "platform/core/curve.h"

#include <gtest/gtest.h>

namespace Ostrel::Platform {
namespace {

TEST(CurveTest, HermiteBetweenKeysHonoursTangentsPerUnitOfTime) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float t;
    float value;
  };
  // Flat tangents give smoothstep; tangents equal to the slope give a straight line, which only
  // holds if tangents are scaled by the key spacing.
  const AnimationCurve flat({{2, 1, 0, 0}, {4, 3, 0, 0}});
  const AnimationCurve sloped({{0, 0, 1, 1}, {2, 2, 1, 1}});
  const AnimationCurve hill({{0, 0, 0, 4}, {1, 0, -4, 0}});
  const AnimationCurve threeKeys({{0, 0, 0, 0}, {1, 1, 0, 0}, {3, -1, 0, 0}});
  const Case cases[] = {
      {"flat, middle", flat, 3.0f, 2.0f},
      {"flat, quarter", flat, 2.5f, 1.3125f},
      {"sloped, quarter", sloped, 0.5f, 0.5f},
      {"sloped, middle", sloped, 1.0f, 1.0f},
      {"hill, middle", hill, 0.5f, 1.0f},
      {"hill, quarter", hill, 0.25f, 0.75f},
      {"three keys, on a key", threeKeys, 1.0f, 1.0f},
      {"three keys, second span", threeKeys, 2.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.curve.Evaluate(c.t), c.value, 1e-5f);
  }
}

TEST(CurveTest, OutsideTheKeysTheEndValuesHold) {
  const AnimationCurve c({{1, 5, 3, 3}, {2, 7, 3, 3}});
  for (float t : {-100.0f, 0.0f, 1.0f}) EXPECT_EQ(c.Evaluate(t), 5.0f) << t;
  for (float t : {2.0f, 2.5f, 1e6f}) EXPECT_EQ(c.Evaluate(t), 7.0f) << t;
}

TEST(CurveTest, LinearCurveEvaluatesLinearly) {
  const AnimationCurve c = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 0.0f);
  for (float t = 1.0f; t <= 3.0f; t += 0.125f)
    EXPECT_NEAR(c.Evaluate(t), 10.0f - 5.0f * (t - 1.0f), 1e-4f) << t;
}

TEST(CurveTest, DegenerateCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_EQ(AnimationCurve::Constant(4.0f).Evaluate(-1.0f), 4.0f);
  EXPECT_EQ(AnimationCurve::Constant(4.0f).Evaluate(9.0f), 4.0f);
  // Keys given out of order are sorted by time.
  const AnimationCurve unsorted({{2, 3, 0, 0}, {0, 1, 0, 0}});
  EXPECT_NEAR(unsorted.Evaluate(1.0f), 2.0f, 1e-5f);
  // Two keys at one time: a step, no division by zero.
  const AnimationCurve step({{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}});
  EXPECT_EQ(step.Evaluate(1.5f), 5.0f);
  EXPECT_NEAR(step.Evaluate(0.5f), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Ostrel::Platform
