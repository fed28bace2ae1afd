#include "horde/base_flock.h"

#include <algorithm>
#include <limits>

namespace Ostrel::Kv {

glm::vec3 BaseFlock::GetSeparationVector(const glm::vec3& pos, const glm::vec3& targetPos,
                                         float neighborDist) {
  // Below this a distance counts as zero; the push then goes along +z so that two members on
  // the same spot still come apart.
  constexpr float kZeroLength = 8.0f * std::numeric_limits<float>::denorm_min();
  glm::vec3 d = pos - targetPos;
  float len = glm::length(d);
  if (len <= kZeroLength) {
    d = glm::vec3(0.0f, 0.0f, 1.0f);
    len = 0.001f;
  }
  const float k = std::clamp(1.0f - len / neighborDist, 0.0f, 1.0f) / len;
  return d * k;
}

}  // namespace Ostrel::Kv
