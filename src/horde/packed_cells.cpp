/*
 * Does the bookkeeping around a counting sort of members into grid cells. A filling starts with
 * Begin, which takes a new generation and zeroes the old offsets; Lay then has Sum turn the counts
 * into cell ends and size the columns before it writes the entries. Every grid registers itself in
 * one shared list, through which a member's change of liveness finds its entry.
 */
#include "horde/packed_cells.h"

#include <algorithm>
#include <bit>

#include "platform/core/lanes.h"

namespace Ostrel::Kv {
namespace Lanes4 = Platform::Lanes4;
namespace {

std::uint64_t lastGeneration = 0;  // shared by every grid, so no two fillings match

// Every grid there is, for the members reporting their liveness.
std::vector<PackedCells*>& Grids() {
  static std::vector<PackedCells*> grids;
  return grids;
}

}  // namespace

PackedCells::PackedCells() {
  Grids().push_back(this);
}

PackedCells::~PackedCells() {
  std::erase(Grids(), this);
}

void PackedCells::NoteLiveness(const ISeperation& member, bool alive) {
  for (PackedCells* grid : Grids()) {
    const int slot = grid->SlotOf(member);
    if (slot < 0) continue;
    const auto k = static_cast<std::size_t>(slot);
    // The owner check rejects a slot whose entry belongs to another member. A kAsk entry is left
    // alone, as its member is asked directly.
    if (k < grid->Size() && grid->owner[k] == &member && grid->live[k] != kAsk)
      grid->live[k] = alive ? kAlive : kDead;
    return;
  }
}

unsigned PackedCells::Living(int k, unsigned mask) const {
  unsigned living = 0;
  // Each pass clears the lowest set bit, so mask 0b0110 visits i = 1, then i = 2, and ends.
  for (; mask != 0; mask &= mask - 1u) {
    const int i = std::countr_zero(mask);
    if (owner[static_cast<std::size_t>(k + i)]->IsAlive()) living |= 1u << i;
  }
  return living;
}

void PackedCells::Reserve(std::size_t members) {
  owner.reserve(members);
  radius.reserve(members);
  unkept.reserve(members);
  if (othersRoom_.size() < members) othersRoom_.resize(members);
  for (std::vector<float>* column : {&x, &y, &z, &seperationRadius})
    column->reserve(members + kPadding);
  live.reserve(members + kPadding);
}

void PackedCells::Begin(std::size_t cells, int width) {
  generation_ = ++lastGeneration;
  // With rows 10 wide and rows 2 to 3 filled last time, an unchanged shape clears only start[20]
  // to start[40].
  if (start.size() != cells + 1 || width != width_) {
    start.assign(cells + 1, 0);
  } else {
    // Only the last filling's rows and the offset after them are not zero.
    std::fill(start.begin() + firstRow_ * width_, start.begin() + (lastRow_ + 1) * width_ + 1, 0);
  }
  width_ = width;
  // Reset only now, because the clearing above needs the last filling's rows.
  firstRow_ = 0;
  lastRow_ = -1;
}

void PackedCells::Sum(const std::vector<Entry>& entries) {
  // start[c] counts the entries of cell c; summed up over the filled rows, it is the end of c.
  int* const count = start.data();
  int firstCell = static_cast<int>(start.size());
  int lastCell = -1;
  for (const Entry& entry : entries) {
    const int cell = entry.cell;
    ++count[cell];
    firstCell = std::min(firstCell, cell);
    lastCell = std::max(lastCell, cell);
  }
  if (lastCell >= 0) {
    firstRow_ = firstCell / width_;
    lastRow_ = lastCell / width_;
  }
  const std::size_t packed = entries.size();
  const auto from = static_cast<std::size_t>(firstRow_ * width_);
  const auto end = static_cast<std::size_t>((lastRow_ + 1) * width_);
  // Counts 2, 0, 3 become ends 2, 2, 5, which Lay steps back to the first entries 0, 2, 2.
  for (std::size_t c = from + 1; c < end; ++c) start[c] += start[c - 1];
  // Closes the last filled cell; without entries it just sets start[0] to 0.
  start[end] = static_cast<int>(packed);
  owner.resize(packed);
  radius.resize(packed);
  for (std::vector<float>* column : {&x, &y, &z, &seperationRadius})
    column->resize(packed + kPadding);
  live.resize(packed + kPadding);
  unkept.clear();
}

bool PackedCells::AllLevel() const {
  const std::size_t n = Size();
  const float* const ys = y.data();
  unsigned raised = 0;  // NaN counts as raised
  std::size_t k = 0;
  for (; k + Lanes4::kCount <= n; k += Lanes4::kCount)
    raised |= Lanes4::Bits(Lanes4::Load(ys + k) != Lanes4::Broadcast(0.0f));
  // Finishes the entries that do not fill a whole step, so the padding never counts.
  for (; k < n; ++k) raised |= ys[k] != 0.0f ? 1u : 0u;
  return raised == 0;
}

}  // namespace Ostrel::Kv
