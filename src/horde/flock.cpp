#include "horde/flock.h"

#include "horde/i_seperation.h"
#include "horde/utils_units.h"

namespace Ostrel::Kv {

glm::vec3 Flock::GetSeperation(const ISeperation& unit) const {
  const glm::vec3 pos = unit.SPos();
  const float radius = unit.SeperationRadius();
  float sumX = 0.0f;
  float sumZ = 0.0f;
  for (const ISeperation* m : Utils::LoopThroughUnits(pos, 1)) {
    if (m == &unit || !m->IsAlive()) continue;
    const float nd = (m->SeperationRadius() + radius) * 0.5f + 0.33f;
    const glm::vec3 other = m->SPos();
    const glm::vec3 d = other - pos;
    if (glm::dot(d, d) < nd * nd) {
      const glm::vec3 push = GetSeparationVector(pos, other, nd);
      sumX += push.x;
      sumZ += push.z;
    }
  }
  return glm::vec3(sumX * seperationForce, 0.0f, sumZ * seperationForce);
}

}  // namespace Ostrel::Kv
