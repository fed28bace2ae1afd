#include "horde/packed_cells.h"

#include <algorithm>

#include "horde/i_seperation.h"

namespace Ostrel::Kv {
namespace {

std::uint64_t lastGeneration = 0;  // shared by every grid, so no two fillings match

}  // namespace

void PackedCells::Reserve(std::size_t members) {
  owner.reserve(members);
  for (std::vector<float>* column : {&x, &y, &z, &radius, &seperationRadius})
    column->reserve(members);
}

void PackedCells::Clear(std::size_t cells) {
  generation_ = ++lastGeneration;
  start.assign(cells + 1, 0);
  owner.clear();
  for (std::vector<float>* column : {&x, &y, &z, &radius, &seperationRadius}) column->clear();
}

void PackedCells::Place(int slot, ISeperation& member) {
  owner[static_cast<std::size_t>(slot)] = &member;
  member.gridSlot = slot;
  member.gridGeneration = generation_;
  Write(slot, member);
}

int PackedCells::SlotOf(const ISeperation& member) const {
  return member.gridGeneration == generation_ ? member.gridSlot : -1;
}

void PackedCells::Write(int slot, const ISeperation& member) {
  const auto k = static_cast<std::size_t>(slot);
  const glm::vec3 p = member.SPos();
  x[k] = p.x;
  y[k] = p.y;
  z[k] = p.z;
  radius[k] = member.Radius();
  seperationRadius[k] = member.SeperationRadius();
}

}  // namespace Ostrel::Kv
