// The grid's members sorted into their cells by counting sort, as flat arrays of what separation
// and hit tests read: cell c holds the entries start[c] .. start[c + 1] - 1, in the order the
// rebuild met them, and the cells follow row by row, so a row of neighbouring cells is one
// contiguous run. Every member knows its entry (ISeperation::gridSlot), so whoever moves it can
// keep the entry current.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace Ostrel::Kv {

class ISeperation;

struct PackedCells {
  std::vector<int> start;  // cells + 1 offsets
  std::vector<ISeperation*> owner;
  std::vector<float> x, y, z;  // SPos
  std::vector<float> radius;
  std::vector<float> seperationRadius;

  // Room for this many members, so the per-frame rebuilds do not allocate.
  void Reserve(std::size_t members);
  // Empties every cell of a grid of `cells` cells.
  void Clear(std::size_t cells);
  // Copies the member's position and radii into its entry.
  void Write(int slot, const ISeperation& member);
  std::size_t Size() const { return owner.size(); }
};

}  // namespace Ostrel::Kv
