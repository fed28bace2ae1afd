// One square cell of the horde's grid, 2 units on a side in the x-z plane. Cells live as long as
// the run; each rebuild clears and refills their member lists in place.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace Ostrel::Kv {

class ISeperation;

class Area {
 public:
  static constexpr float Size = 2.0f;

  // Room for a crowded cell up front, so the per-frame refills do not allocate.
  static constexpr std::size_t kReservedUnits = 32;

  Area(const glm::vec3& pos, int w, int h) : pos(pos), w(w), h(h) { units.reserve(kReservedUnits); }

  // Adds u unless the cell holds it already; members keep their insertion order.
  void Add(ISeperation* u);

  glm::vec3 pos;  // (2w, 0, 2h) in grid space
  int w;          // column, 0 at the -x edge of the road
  int h;          // row, 0 at the anchor end, growing towards +z
  // A set with insertion order. Cells hold a handful of members, so a linear duplicate check
  // beats hashing and keeps the order deterministic.
  std::vector<ISeperation*> units;
};

}  // namespace Ostrel::Kv
