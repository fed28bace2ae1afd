// The pairwise push of separation steering, and the force it is scaled by.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>

namespace Ostrel::Kv {

class BaseFlock {
 public:
  // Below this a distance counts as zero; the push then goes along +z so that two members on
  // the same spot still come apart.
  static constexpr float kZeroLength = 8.0f * std::numeric_limits<float>::denorm_min();

  BaseFlock() : seperationForce(15.0f) {}

  // Points from targetPos to pos; its length falls linearly from 1 at distance 0 to 0 at
  // neighborDist. Coincident positions push along +z by nearly 1 / 0.001. Inline: the flock
  // calls it for every neighbour in reach.
  static glm::vec3 GetSeparationVector(const glm::vec3& pos, const glm::vec3& targetPos,
                                       float neighborDist) {
    glm::vec3 d = pos - targetPos;
    float len = glm::length(d);
    if (len <= kZeroLength) {
      d = glm::vec3(0.0f, 0.0f, 1.0f);
      len = 0.001f;
    }
    const float k = std::clamp(1.0f - len / neighborDist, 0.0f, 1.0f) / len;
    return d * k;
  }

  float seperationForce;
};

}  // namespace Ostrel::Kv
