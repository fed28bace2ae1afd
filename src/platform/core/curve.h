// Designer-keyed float curves: keys with in/out tangents, cubic Hermite between neighbouring
// keys, the first value before the first key and the last value after the last key.
#pragma once

#include <cstddef>
#include <vector>

namespace Ostrel::Platform {

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);  // keys are sorted by time

  // 0 for a curve without keys. Inline: the overlay evaluates one for every floating number,
  // every frame.
  float Evaluate(float t) const;
  const std::vector<CurveKey>& Keys() const { return keys_; }

  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float value);

 private:
  std::vector<CurveKey> keys_;
};

inline float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The first key after t; designer curves have a handful of keys, where a forward scan beats a
  // binary search.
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

}  // namespace Ostrel::Platform
