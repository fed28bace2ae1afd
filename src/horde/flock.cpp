#include "horde/flock.h"

#include "contracts/i_seperation.h"
#include "contracts/run_services.h"
#include "horde/main_group.h"

namespace Ostrel::Kv {

glm::vec3 Flock::GetSeperation(const ISeperation& unit) const {
  const glm::vec3 pos = unit.SPos();
  const float radius = unit.SeperationRadius();
  const RunServices* run = RunServices::Current();
  MainGroup* horde = run ? run->Horde() : nullptr;
  if (!horde) return glm::vec3(0.0f);
  const PackedCells& cells = horde->cells;
  float sumX = 0.0f;
  float sumZ = 0.0f;
  // Reads the packed cells: this runs for every zombie every frame. Only a neighbour close
  // enough to push is asked whether it still lives.
  horde->ForEachEntry(pos, 1, [&](int entry) {
    const auto k = static_cast<std::size_t>(entry);
    const ISeperation* m = cells.owner[k];
    if (m == &unit) return;
    const float nd = (cells.seperationRadius[k] + radius) * 0.5f + 0.33f;
    const glm::vec3 other(cells.x[k], cells.y[k], cells.z[k]);
    const glm::vec3 d = other - pos;
    if (glm::dot(d, d) < nd * nd && m->IsAlive()) {
      const glm::vec3 push = GetSeparationVector(pos, other, nd);
      sumX += push.x;
      sumZ += push.z;
    }
  });
  return glm::vec3(sumX * seperationForce, 0.0f, sumZ * seperationForce);
}

}  // namespace Ostrel::Kv
