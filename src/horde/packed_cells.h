// The grid's members sorted into their cells by counting sort, as flat arrays of what separation
// and hit tests read: cell c holds the entries start[c] .. start[c + 1] - 1, in the order the
// rebuild met them, and the cells follow row by row, so a row of neighbouring cells is one
// contiguous run. Every member knows its entry (ISeperation::gridSlot), so whoever moves it can
// keep the entry current. A slot is only good for the filling that wrote it: members outlive a
// grid (pooled zombies join the next run's horde), so each filling has a generation no other
// filling of any grid shares, and a member's slot counts only while its generation matches.
#pragma once

#include <cstddef>
#include <cstdint>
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
  // Empties every cell of a grid of `cells` cells and starts a new generation.
  void Clear(std::size_t cells);
  // Gives the member entry `slot` of this generation.
  void Place(int slot, ISeperation& member);
  // The member's entry in this generation, or -1 while it has none.
  int SlotOf(const ISeperation& member) const;
  // Copies the member's position and radii into its entry.
  void Write(int slot, const ISeperation& member);
  std::size_t Size() const { return owner.size(); }
  std::uint64_t Generation() const { return generation_; }

 private:
  std::uint64_t generation_ = 0;
};

}  // namespace Ostrel::Kv
