// The pairwise push of separation steering, and the force it is scaled by.
#pragma once

#include <glm/glm.hpp>

namespace Ostrel::Kv {

class BaseFlock {
 public:
  BaseFlock() : seperationForce(15.0f) {}

  // Points from targetPos to pos; its length falls linearly from 1 at distance 0 to 0 at
  // neighborDist. Coincident positions push along +z by nearly 1 / 0.001.
  static glm::vec3 GetSeparationVector(const glm::vec3& pos, const glm::vec3& targetPos,
                                       float neighborDist);

  float seperationForce;
};

}  // namespace Ostrel::Kv
