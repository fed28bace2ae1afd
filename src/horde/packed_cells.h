// The grid's members sorted into their cells by counting sort, as flat arrays of what separation
// and hit tests read: cell c holds the entries start[c] .. start[c + 1] - 1, in the order the
// rebuild met them, and the cells follow row by row, so a row of neighbouring cells is one
// contiguous run. Every member knows its entry (ISeperation::gridSlot), so whoever moves it can
// keep the entry current. A slot is only good for the filling that wrote it: members outlive a
// grid (pooled zombies join the next run's horde), so each filling has a generation no other
// filling of any grid shares, and a member's slot counts only while its generation matches.
// The entries of kept members (zombies) also hold their liveness, which such a member reports
// whenever it changes; every other entry says to ask its member.
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <type_traits>
#include <vector>

#include "contracts/i_seperation.h"

namespace Ostrel::Kv {

struct PackedCells {
  // The position, separation radius and liveness columns run this many entries past the last
  // member, so that a scan several entries wide may read past the end of a row.
  static constexpr std::size_t kPadding = 7;
  // What live says of an entry's member: it lives, it died, or only the member itself knows.
  static constexpr std::int32_t kAlive = -1;  // all bits set, so a live lane is a set lane
  static constexpr std::int32_t kDead = 0;
  static constexpr std::int32_t kAsk = 1;
  // Members a cell of the filled rows above which the grid is crowded.
  static constexpr std::size_t kCrowdedCell = 2;

  // Rows of neighbouring cells as offsets into start: row i runs from first[i * width] to
  // first[i * width + span]; rows <= 0 for none.
  struct Block {
    const int* first;
    int rows;
    int span;
    int width;
  };

  // One member the rebuild found, and its cell.
  struct Entry {
    ISeperation* member;
    int cell;
    // Whatever changes the member writes its entry too (the sweep, for zombies); such a member
    // is of the kind the rebuild lays out without virtual calls.
    bool keptCurrent;
  };

  // cells + 1 offsets, current for the cells of the filled rows and the one after them; zero
  // everywhere else.
  std::vector<int> start;
  std::vector<ISeperation*> owner;
  std::vector<float> x, y, z;  // SPos
  std::vector<float> radius;
  std::vector<float> seperationRadius;
  std::vector<std::int32_t> live;  // kAlive, kDead or kAsk
  // The entries not kept current, which have to be copied in again before they are read.
  std::vector<int> unkept;

  PackedCells();
  ~PackedCells();
  PackedCells(const PackedCells&) = delete;
  PackedCells& operator=(const PackedCells&) = delete;

  // A kept member calls this whenever it dies or lives again, so that the entry the current
  // filling of any grid gave it says so; a member without one is left alone.
  static void NoteLiveness(const ISeperation& member, bool alive);

  // Room for this many members, so the per-frame rebuilds do not allocate.
  void Reserve(std::size_t members);
  // Empties every cell of a grid of rows `width` cells wide and starts a new generation.
  void Clear(std::size_t cells, int width) {
    Begin(cells, width);
    Lay<ISeperation>({});
  }
  // Starts a new generation of such a grid, to be filled by laying its members out.
  void Begin(std::size_t cells, int width);
  // Gives each member its entry, cell after cell and within a cell in the order of entries; the
  // members are exactly the ones counted, and those kept current are Kept ones.
  template <typename Kept>
  void Lay(const std::vector<Entry>& entries);
  // The rows holding members, first to last (none: LastRow() < FirstRow()).
  int FirstRow() const { return firstRow_; }
  int LastRow() const { return lastRow_; }
  // The first entry of any cell of the grid (the cell count for the end).
  int StartOf(int cell) const {
    if (cell < firstRow_ * width_) return 0;
    if (cell > (lastRow_ + 1) * width_) return static_cast<int>(Size());
    return start[static_cast<std::size_t>(cell)];
  }
  // The member's entry in this generation, or -1 while it has none.
  int SlotOf(const ISeperation& member) const {
    return member.gridGeneration == generation_ ? member.gridSlot : -1;
  }
  // Copies the member's position and radii into its entry; a member of a known kind is read
  // without virtual calls, and then a coordinate at a time: they are plain loads, where a copy
  // of the position would go through the stack.
  template <typename Member>
  void Write(int slot, const Member& member) {
    const auto k = static_cast<std::size_t>(slot);
    if constexpr (std::is_same_v<Member, ISeperation>) {
      const glm::vec3 p = member.SPos();
      x[k] = p.x;
      y[k] = p.y;
      z[k] = p.z;
    } else {
      x[k] = member.SPos().x;
      y[k] = member.SPos().y;
      z[k] = member.SPos().z;
    }
    if (y[k] != 0.0f) level_ = false;
    radius[k] = member.Radius();
    seperationRadius[k] = member.SeperationRadius();
  }
  // Of the entries k + i for the bits i of mask, those whose member still lives, as bits. Out of
  // line: the virtual calls would make a wide loop keep its lanes on the stack.
  [[gnu::noinline]] unsigned Living(int k, unsigned mask) const;
  // Whether every entry lies at y = 0, as walking zombies do: a distance then has no y part.
  bool Level() const { return level_; }
  // Whether the filled rows hold so many members a cell that the fours a scan meets mostly hold
  // a neighbour in reach, in no pattern its branches could follow.
  bool Crowded() const { return crowded_; }
  std::size_t Size() const { return owner.size(); }
  std::uint64_t Generation() const { return generation_; }

 private:
  // Counts the entries into their cells, turns the counts of the filled rows into the ends of
  // their cells and sizes the columns for the entries.
  void Sum(const std::vector<Entry>& entries);
  // Whether the y column holds nothing but zeros over the entries.
  bool AllLevel() const;

  std::vector<int> othersRoom_;  // Lay's scratch for the slots of the entries not kept current
  std::uint64_t generation_ = 0;
  int width_ = 1;
  int firstRow_ = 0;
  int lastRow_ = -1;
  bool level_ = true;
  bool crowded_ = false;
};

template <typename Kept>
void PackedCells::Lay(const std::vector<Entry>& entries) {
  // Laid out from the last member back, each takes the entry before where its cell's end has come
  // to, so the members of a cell keep their order and start[c] ends at the first entry of c.
  Sum(entries);
  // The columns through locals, and no calls in the loop: the entries of the other members are
  // written after it, so that nothing needs to be reloaded or saved around a call.
  int* const ends = start.data();
  ISeperation** const owners = owner.data();
  float* const xs = x.data();
  float* const ys = y.data();
  float* const zs = z.data();
  float* const radii = radius.data();
  float* const seperationRadii = seperationRadius.data();
  std::int32_t* const lives = live.data();
  // The slots of the others go to scratch room kept at its largest, not to a list zeroed anew
  // for every entry each time.
  if (othersRoom_.size() < entries.size()) othersRoom_.resize(entries.size());
  int* const othersFrom = othersRoom_.data();
  int* others = othersFrom;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    ISeperation* const member = it->member;
    const int slot = --ends[it->cell];
    const auto k = static_cast<std::size_t>(slot);
    owners[k] = member;
    member->gridSlot = slot;
    // Only the living are laid out.
    if (!it->keptCurrent) {
      lives[k] = kAsk;
      *others++ = slot;
      continue;
    }
    lives[k] = kAlive;
    const Kept& kept = static_cast<const Kept&>(*member);
    xs[k] = kept.SPos().x;
    ys[k] = kept.SPos().y;
    zs[k] = kept.SPos().z;
    radii[k] = kept.Radius();
    seperationRadii[k] = kept.SeperationRadius();
  }
  unkept.assign(othersFrom, others);
  for (const int slot : unkept) Write(slot, *owner[static_cast<std::size_t>(slot)]);
  level_ = AllLevel();
  crowded_ = Size() > kCrowdedCell * static_cast<std::size_t>((lastRow_ + 1 - firstRow_) * width_);
}

}  // namespace Ostrel::Kv
