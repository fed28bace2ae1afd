// The flock's inline part: which scan sums a member's push. It reads the horde's grid, so it
// lives apart from flock.h, which the horde's own header includes; whoever asks a flock for a
// zombie's push includes this.
#pragma once

#include <glm/glm.hpp>

#include "horde/flock.h"
#include "horde/main_group.h"

namespace Ostrel::Kv {

template <typename Member>
glm::vec3 Flock::Of(const Member& unit) const {
  if (!horde_) return glm::vec3(0.0f);
  const glm::vec3 pos = unit.SPos();
#if defined(__x86_64__)
  // The way is chosen here, inline, so that a member of a crowd pays for one call, and one
  // beyond the grid, where most of a large crowd's tail walks and nothing pushes, for none.
  if (wideLanes && cells_->Crowded() && cells_->Level() && pos.y == 0.0f) {
    const PackedCells::Block block = horde_->BlockAround(pos, 1);
    if (block.rows <= 0) return glm::vec3(0.0f);
    return PushWide(block, pos, unit.SeperationRadius(), unit);
  }
#endif
  return Push(pos, unit.SeperationRadius(), unit);
}

inline glm::vec3 Flock::GetSeperation(const EnemyUnit& unit) const {
  return Of(unit);
}

}  // namespace Ostrel::Kv
