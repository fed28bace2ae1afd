#include "horde/packed_cells.h"

namespace Ostrel::Kv {
namespace {

std::uint64_t lastGeneration = 0;  // shared by every grid, so no two fillings match

}  // namespace

void PackedCells::Reserve(std::size_t members) {
  owner.reserve(members);
  radius.reserve(members);
  unkept.reserve(members);
  for (std::vector<float>* column : {&x, &y, &z, &seperationRadius})
    column->reserve(members + kPadding);
}

void PackedCells::Begin(std::size_t cells) {
  generation_ = ++lastGeneration;
  start.assign(cells + 1, 0);
}

void PackedCells::Lay(const std::vector<Entry>& entries) {
  // start[c] holds the count of cell c; summed up, it is the end of c. Laid out from the last
  // member back, each takes the entry before where its cell's end has come to, so the members of
  // a cell keep their order and start[c] ends at the first entry of c.
  const std::size_t cells = start.size() - 1;
  for (std::size_t c = 1; c < cells; ++c) start[c] += start[c - 1];
  const std::size_t packed = entries.size();
  start[cells] = static_cast<int>(packed);
  owner.resize(packed);
  radius.resize(packed);
  for (std::vector<float>* column : {&x, &y, &z, &seperationRadius})
    column->resize(packed + kPadding);
  unkept.clear();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const int slot = --start[static_cast<std::size_t>(it->cell)];
    const auto k = static_cast<std::size_t>(slot);
    owner[k] = it->member;
    it->member->gridSlot = slot;
    it->member->gridGeneration = generation_;
    x[k] = it->pos.x;
    y[k] = it->pos.y;
    z[k] = it->pos.z;
    radius[k] = it->radius;
    seperationRadius[k] = it->seperationRadius;
    if (!it->keptCurrent) unkept.push_back(slot);
  }
}

}  // namespace Ostrel::Kv
