/*
 * Builds curves with their keys in time order, as Evaluate's forward scan needs.
 */
#include "platform/core/curve.h"

#include <algorithm>

namespace Ostrel::Platform {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order and a step keeps its direction.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // From (0, 0) to (2, 6) the slope is 3; equal times would divide by zero.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float value) {
  return AnimationCurve({{0.0f, value, 0.0f, 0.0f}});
}

}  // namespace Ostrel::Platform
