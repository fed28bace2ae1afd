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

#include "contracts/i_seperation.h"

namespace Ostrel::Kv {

struct PackedCells {
  // The position and separation radius columns run this many entries past the last member, so
  // that a scan several entries wide may read past the end of a row.
  static constexpr std::size_t kPadding = 3;

  // One member as the rebuild found it, and its cell.
  struct Entry {
    ISeperation* member;
    glm::vec3 pos;  // SPos
    float radius;
    float seperationRadius;
    int cell;
    bool keptCurrent;  // whatever changes the member writes its entry too (the sweep, for zombies)
  };

  std::vector<int> start;  // cells + 1 offsets
  std::vector<ISeperation*> owner;
  std::vector<float> x, y, z;  // SPos
  std::vector<float> radius;
  std::vector<float> seperationRadius;
  // The entries not kept current, which have to be copied in again before they are read.
  std::vector<int> unkept;

  // Room for this many members, so the per-frame rebuilds do not allocate.
  void Reserve(std::size_t members);
  // Empties every cell of a grid of `cells` cells and starts a new generation.
  void Clear(std::size_t cells) {
    Begin(cells);
    Lay({});
  }
  // Starts a new generation of a grid of `cells` cells, to be filled by counting every member
  // into its cell and then laying the members out.
  void Begin(std::size_t cells);
  void Count(int cell) { ++start[static_cast<std::size_t>(cell)]; }
  // Gives each member its entry, cell after cell and within a cell in the order of entries; the
  // members are exactly the ones counted.
  void Lay(const std::vector<Entry>& entries);
  // The member's entry in this generation, or -1 while it has none.
  int SlotOf(const ISeperation& member) const {
    return member.gridGeneration == generation_ ? member.gridSlot : -1;
  }
  // Copies the member's position and radii into its entry; a member of a known kind is read
  // without virtual calls.
  template <typename Member>
  void Write(int slot, const Member& member) {
    const auto k = static_cast<std::size_t>(slot);
    const glm::vec3 p = member.SPos();
    x[k] = p.x;
    y[k] = p.y;
    z[k] = p.z;
    radius[k] = member.Radius();
    seperationRadius[k] = member.SeperationRadius();
  }
  std::size_t Size() const { return owner.size(); }
  std::uint64_t Generation() const { return generation_; }

 private:
  std::uint64_t generation_ = 0;
};

}  // namespace Ostrel::Kv
