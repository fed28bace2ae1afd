#include "horde/flock.h"

#include <bit>
#include <cstdint>
#include <type_traits>

#include "contracts/i_seperation.h"
#include "horde/flock_choice.h"
#include "horde/main_group.h"
#include "platform/core/lanes.h"

namespace Ostrel::Kv {

namespace {

using Platform::Lanes4::LaneMask;
using Platform::Lanes4::Lanes;
namespace Lanes4 = Platform::Lanes4;
constexpr int kLanes = Lanes4::kCount;

// The lanes whose bits are set in the index, as a mask.
constexpr LaneMask kLaneOf[16] = {
    {0, 0, 0, 0},   {-1, 0, 0, 0},   {0, -1, 0, 0},   {-1, -1, 0, 0},
    {0, 0, -1, 0},  {-1, 0, -1, 0},  {0, -1, -1, 0},  {-1, -1, -1, 0},
    {0, 0, 0, -1},  {-1, 0, 0, -1},  {0, -1, 0, -1},  {-1, -1, 0, -1},
    {0, 0, -1, -1}, {-1, 0, -1, -1}, {0, -1, -1, -1}, {-1, -1, -1, -1}};

}  // namespace

bool Flock::wideLanes = [] {
#if defined(__x86_64__)
  __builtin_cpu_init();  // this runs among the static constructors
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#else
  return false;
#endif
}();

glm::vec3 Flock::GetSeperation(const ISeperation& unit) const {
  return Of(unit);
}

glm::vec3 Flock::Push(glm::vec3 pos, float radius, const ISeperation& member) const {
  static_assert(kLanes - 1 <= PackedCells::kPadding);
  const PackedCells& cells = *cells_;
  const bool level = cells.Level() && pos.y == 0.0f;
  const int self = cells.SlotOf(member);
  // This runs for every zombie every frame. Four entries at a time, the columns are tested for
  // the neighbours in reach, and where any is, the four pushes are worked out at once: each lane
  // does the very single-precision operations of GetSeparationVector, in the same order. Only
  // the sums go one entry at a time, in entry order, over the live neighbours in reach, so they
  // come out the same to the bit. A zombie's entry says whether it lives; walls and boxes are
  // asked.
  const float* const x = cells.x.data();
  const float* const y = cells.y.data();
  const float* const z = cells.z.data();
  const float* const seperationRadius = cells.seperationRadius.data();
  const std::int32_t* const live = cells.live.data();
  const Lanes px = Lanes4::Broadcast(pos.x);
  const Lanes py = Lanes4::Broadcast(pos.y);
  const Lanes pz = Lanes4::Broadcast(pos.z);
  const Lanes r = Lanes4::Broadcast(radius);
  const Lanes zero = Lanes4::Broadcast(0.0f);
  const Lanes one = Lanes4::Broadcast(1.0f);
  float sumX = 0.0f;
  float sumZ = 0.0f;
  // Where the member and every entry lie at y = 0, the y part of each distance is +0, which
  // adds nothing to the bit, so it is left out.
  const auto sweep = [&](auto level, auto crowded) {
    horde_->ForEachRow(pos, 1, [&](int from, int to) {
      for (int k = from; k < to; k += kLanes) {
        // From the member to the entry: the push points the other way. Of the two only the sign
        // of a zero part can differ, and a sum that starts at +0 never comes to -0 (only -0 + -0
        // does), so adding either zero leaves it the same.
        const Lanes nd = (Lanes4::Load(seperationRadius + k) + r) * 0.5f + 0.33f;
        const Lanes ex = Lanes4::Load(x + k) - px;
        const Lanes ez = Lanes4::Load(z + k) - pz;
        Lanes lengthSquared;
        if constexpr (decltype(level)::value) {
          lengthSquared = ex * ex + ez * ez;
        } else {
          const Lanes ey = Lanes4::Load(y + k) - py;
          lengthSquared = ex * ex + ey * ey + ez * ez;
        }
        unsigned inReach = Lanes4::Bits(lengthSquared < nd * nd);
        if (inReach == 0) continue;
        // The last four may reach past the row's end (the columns are padded for it): those lanes,
        // like the member's own entry, are left out.
        if (to - k < kLanes) inReach &= (1u << (to - k)) - 1u;
        if (static_cast<unsigned>(self - k) < static_cast<unsigned>(kLanes))
          inReach &= ~(1u << (self - k));
        // The member's own entry is always in reach: often it is the only one of its four.
        if (inReach == 0) continue;
        const LaneMask state = Lanes4::LoadMask(live + k);
        unsigned pushing = Lanes4::Bits(state) & inReach;
        if (const unsigned ask = Lanes4::Bits(state == PackedCells::kAsk) & inReach; ask != 0)
            [[unlikely]]
          pushing |= cells.Living(k, ask);
        if (pushing == 0) continue;
        Lanes len = Lanes4::Sqrt(lengthSquared);
        Lanes towardsX = ex;
        Lanes towardsZ = ez;
        // The member's own entry is always coincident; only a pushing lane needs the fix-up.
        if (const LaneMask coincident = len <= kZeroLength;
            (Lanes4::Bits(coincident) & pushing) != 0) [[unlikely]] {
          len = Lanes4::Select(coincident, Lanes4::Broadcast(0.001f), len);
          towardsX = Lanes4::Select(coincident, zero, towardsX);
          towardsZ = Lanes4::Select(coincident, -one, towardsZ);
        }
        const Lanes away = -(Lanes4::Clamp01(one - len / nd) / len);
        const Lanes pushX = towardsX * away;
        const Lanes pushZ = towardsZ * away;
        if constexpr (decltype(crowded)::value) {
          // Every lane is added, without branches, as which lanes push follows no pattern in a
          // crowd: one that does not push adds +0, which leaves a sum that is never -0 as it was.
          const LaneMask push = kLaneOf[pushing];
          const Lanes onlyX = Lanes4::Select(push, pushX, zero);
          const Lanes onlyZ = Lanes4::Select(push, pushZ, zero);
          for (int i = 0; i < kLanes; ++i) {
            sumX += onlyX[i];
            sumZ += onlyZ[i];
          }
        } else {
          for (; pushing != 0; pushing &= pushing - 1u) {
            const int i = std::countr_zero(pushing);
            sumX += pushX[i];
            sumZ += pushZ[i];
          }
        }
      }
    });
  };
  constexpr std::true_type kYes;
  constexpr std::false_type kNo;
  if (level) {
    cells.Crowded() ? sweep(kYes, kYes) : sweep(kYes, kNo);
  } else {
    sweep(kNo, kNo);  // a raised member is rare, crowded or not
  }
  return glm::vec3(sumX * seperationForce, 0.0f, sumZ * seperationForce);
}

}  // namespace Ostrel::Kv
