#include "horde/flock.h"

#include "contracts/i_seperation.h"
#include "horde/main_group.h"
#include "contracts/run_services.h"

namespace Ostrel::Kv {

glm::vec3 Flock::GetSeperation(const ISeperation& unit) const {
  const glm::vec3 pos = unit.SPos();
  const float radius = unit.SeperationRadius();
  const RunServices* run = RunServices::Current();
  if (!run || !run->Horde()) return glm::vec3(0.0f);
  float sumX = 0.0f;
  float sumZ = 0.0f;
  // Walks the grid cells in place: this runs for every zombie every frame.
  run->Horde()->ForEachUnit(pos, 1, [&](const ISeperation* m) {
    if (m == &unit || !m->IsAlive()) return;
    const float nd = (m->SeperationRadius() + radius) * 0.5f + 0.33f;
    const glm::vec3 other = m->SPos();
    const glm::vec3 d = other - pos;
    if (glm::dot(d, d) < nd * nd) {
      const glm::vec3 push = GetSeparationVector(pos, other, nd);
      sumX += push.x;
      sumZ += push.z;
    }
  });
  return glm::vec3(sumX * seperationForce, 0.0f, sumZ * seperationForce);
}

}  // namespace Ostrel::Kv
