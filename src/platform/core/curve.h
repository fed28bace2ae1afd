// Designer-keyed float curves: keys with in/out tangents, cubic Hermite between neighbouring
// keys, the first value before the first key and the last value after the last key.
#pragma once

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

  float Evaluate(float t) const;  // 0 for a curve without keys
  const std::vector<CurveKey>& Keys() const { return keys_; }

  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float value);

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace Ostrel::Platform
