#include "horde/flock.h"

#include <cstdint>
#include <cstring>

#include "contracts/i_seperation.h"
#include "horde/enemy_unit.h"
#include "horde/main_group.h"

namespace Ostrel::Kv {

namespace {

// Four packed entries at a time. Every lane does the very single-precision operations the one
// entry at a time form does, in the same order, so the sums come out the same to the bit.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = std::int32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;

Lanes Load(const float* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

Lanes Broadcast(float value) {
  return Lanes{value, value, value, value};
}

bool Any(LaneMask m) {
  std::uint64_t halves[2];
  std::memcpy(halves, &m, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

}  // namespace

template <typename Member>
glm::vec3 Flock::Of(const Member& unit) const {
  if (!horde_) return glm::vec3(0.0f);
  return Push(unit.SPos(), unit.SeperationRadius(), horde_->cells.SlotOf(unit));
}

glm::vec3 Flock::GetSeperation(const ISeperation& unit) const {
  return Of(unit);
}

glm::vec3 Flock::GetSeperation(const EnemyUnit& unit) const {
  return Of(unit);
}

glm::vec3 Flock::Push(const glm::vec3& pos, float radius, int self) const {
  static_assert(kLanes - 1 <= PackedCells::kPadding);
  const PackedCells& cells = horde_->cells;
  // This runs for every zombie every frame. The columns are scanned four entries at a time for
  // the neighbours in reach (the member itself known by its entry); only those are then asked,
  // in entry order, whether they still live, and push.
  const float* const x = cells.x.data();
  const float* const y = cells.y.data();
  const float* const z = cells.z.data();
  const float* const seperationRadius = cells.seperationRadius.data();
  const Lanes px = Broadcast(pos.x);
  const Lanes py = Broadcast(pos.y);
  const Lanes pz = Broadcast(pos.z);
  const Lanes r = Broadcast(radius);
  constexpr int kBatch = 64;
  int inReach[kBatch];
  float reach[kBatch];
  int count = 0;
  float sumX = 0.0f;
  float sumZ = 0.0f;
  const auto sumInReach = [&] {
    for (int i = 0; i < count; ++i) {
      const auto k = static_cast<std::size_t>(inReach[i]);
      if (!cells.owner[k]->IsAlive()) continue;
      const glm::vec3 p = GetSeparationVector(pos, glm::vec3(x[k], y[k], z[k]), reach[i]);
      sumX += p.x;
      sumZ += p.z;
    }
    count = 0;
  };
  horde_->ForEachRow(pos, 1, [&](int from, int to) {
    // The last four may reach past the row's end (the columns are padded for it): those lanes,
    // like the member's own entry, are left out.
    for (int k = from; k < to; k += kLanes) {
      const Lanes nd = (Load(seperationRadius + k) + r) * 0.5f + 0.33f;
      const Lanes dx = Load(x + k) - px;
      const Lanes dy = Load(y + k) - py;
      const Lanes dz = Load(z + k) - pz;
      const LaneMask near = dx * dx + dy * dy + dz * dz < nd * nd;
      if (!Any(near)) continue;
      for (int i = 0; i < kLanes; ++i) {
        const int entry = k + i;
        if (!near[i] || entry >= to || entry == self) continue;
        inReach[count] = entry;
        reach[count] = nd[i];
        ++count;
      }
      if (count > kBatch - kLanes) sumInReach();
    }
  });
  sumInReach();
  return glm::vec3(sumX * seperationForce, 0.0f, sumZ * seperationForce);
}

}  // namespace Ostrel::Kv
