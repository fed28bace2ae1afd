#include "platform/core/curve.h"

#include <algorithm>

namespace Ostrel::Platform {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The first key after t; designer curves have a handful of keys, where a forward scan beats a
  // binary search (the overlay evaluates one for every floating number, every frame).
  std::size_t next = 1;
  while (next + 1 < keys_.size() && !(t < keys_[next].time)) ++next;
  const CurveKey& a = keys_[next - 1];
  const CurveKey& b = keys_[next];
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  const float s = (t - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float value) {
  return AnimationCurve({{0.0f, value, 0.0f, 0.0f}});
}

}  // namespace Ostrel::Platform
