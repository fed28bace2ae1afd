// The separation sum eight entries at a time, on x86-64 processors with AVX2: the scan keeps only
// the pushing entries, packed side by side, and their pushes are worked out eight full lanes at a
// time after it. Each lane does the very single-precision operations of the four-lane scan and
// the sums go one entry at a time in entry order, so both give the same bits.
#if defined(__x86_64__)

#include <immintrin.h>

#include <array>
#include <cstdint>

#include "horde/flock.h"

#define REARGUARD_AVX2 __attribute__((target("avx2,popcnt")))

namespace Ostrel::Kv {

namespace {

constexpr int kWide = 8;
// How many entries are noted before their pushes are summed: the notes live on the stack.
constexpr int kNoteRoom = 256;

// For each mask of eight lanes, the numbers of its set lanes, first to last, a byte each from the
// lowest (the bytes after them are lane 0).
constexpr auto kPackedLanes = [] {
  std::array<std::uint64_t, 256> table{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    int n = 0;
    for (unsigned lane = 0; lane < kWide; ++lane)
      if ((bits >> lane & 1u) != 0) table[bits] |= std::uint64_t{lane} << (8 * n++);
  }
  return table;
}();

// The distance parts and reach of pushing entries, side by side in entry order, with room for
// a scan's last eight lanes and the summed pushes.
struct WideNotes {
  alignas(32) float towardsX[kNoteRoom + kWide];
  alignas(32) float towardsZ[kNoteRoom + kWide];
  alignas(32) float reach[kNoteRoom + kWide];
  alignas(32) float pushX[kNoteRoom + kWide];
  alignas(32) float pushZ[kNoteRoom + kWide];
};

// Adds the pushes of the n noted entries to the sums, one entry at a time in their order.
[[gnu::always_inline]] REARGUARD_AVX2 inline void AddNoted(WideNotes& noted, int n, float& sumX,
                                                           float& sumZ) {
  // The lanes after the last are filled with a push of no harm, which is not summed.
  const __m256 zero = _mm256_setzero_ps();
  const __m256 one = _mm256_set1_ps(1.0f);
  _mm256_storeu_ps(noted.towardsX + n, one);
  _mm256_storeu_ps(noted.towardsZ + n, zero);
  _mm256_storeu_ps(noted.reach + n, one);
  const __m256 sign = _mm256_set1_ps(-0.0f);
  for (int j = 0; j < n; j += kWide) {
    __m256 ex = _mm256_load_ps(noted.towardsX + j);
    __m256 ez = _mm256_load_ps(noted.towardsZ + j);
    const __m256 nd = _mm256_load_ps(noted.reach + j);
    __m256 len = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(ex, ex), _mm256_mul_ps(ez, ez)));
    // On the very spot: pushed along +z, as from 0.001 away.
    const __m256 coincident =
        _mm256_cmp_ps(len, _mm256_set1_ps(BaseFlock::kZeroLength), _CMP_LE_OQ);
    if (_mm256_movemask_ps(coincident) != 0) [[unlikely]] {
      len = _mm256_blendv_ps(len, _mm256_set1_ps(0.001f), coincident);
      ex = _mm256_blendv_ps(ex, zero, coincident);
      ez = _mm256_blendv_ps(ez, _mm256_set1_ps(-1.0f), coincident);
    }
    // -(clamp(1 - len / nd, 0, 1) / len): maxps and minps make clamp's very tests.
    const __m256 kept =
        _mm256_min_ps(one, _mm256_max_ps(zero, _mm256_sub_ps(one, _mm256_div_ps(len, nd))));
    const __m256 away = _mm256_xor_ps(_mm256_div_ps(kept, len), sign);
    _mm256_store_ps(noted.pushX + j, _mm256_mul_ps(ex, away));
    _mm256_store_ps(noted.pushZ + j, _mm256_mul_ps(ez, away));
  }
  for (int i = 0; i < n; ++i) {
    sumX += noted.pushX[i];
    sumZ += noted.pushZ[i];
  }
}

}  // namespace

REARGUARD_AVX2 glm::vec3 Flock::PushWide(const PackedCells::Block& block, glm::vec3 pos,
                                         float radius, const ISeperation& member) const {
  static_assert(kWide - 1 <= PackedCells::kPadding);
  PackedCells& cells = *cells_;
  const float* const x = cells.x.data();
  const float* const z = cells.z.data();
  const float* const seperationRadius = cells.seperationRadius.data();
  const std::int32_t* const live = cells.live.data();
  const __m256 px = _mm256_set1_ps(pos.x);
  const __m256 pz = _mm256_set1_ps(pos.z);
  const __m256 r = _mm256_set1_ps(radius);
  const __m256 half = _mm256_set1_ps(0.5f);
  const __m256 third = _mm256_set1_ps(0.33f);
  const __m256i ask = _mm256_set1_epi32(PackedCells::kAsk);
  // The member's own entry reads as dead while the push is summed, instead of a test on every
  // eight.
  const int self = cells.SlotOf(member);
  const std::int32_t ownState = self < 0 ? PackedCells::kDead : live[self];
  if (self >= 0) cells.live[static_cast<std::size_t>(self)] = PackedCells::kDead;
  float sumX = 0.0f;
  float sumZ = 0.0f;
  // The live entries in reach, noted eight at a time: in a crowd most eights hold one, in no
  // pattern a branch could follow, so every eight is packed.
  WideNotes noted;
  int n = 0;
  const int* row = block.first;
  for (int rows = block.rows; rows > 0; --rows, row += block.width) {
    const int to = row[block.span];
    for (int k = row[0]; k < to; k += kWide) {
      // (the entry's radius + the member's) / 2 + 0.33, and the entry less the member.
      const __m256 nd = _mm256_add_ps(
          _mm256_mul_ps(_mm256_add_ps(_mm256_loadu_ps(seperationRadius + k), r), half), third);
      const __m256 ex = _mm256_sub_ps(_mm256_loadu_ps(x + k), px);
      const __m256 ez = _mm256_sub_ps(_mm256_loadu_ps(z + k), pz);
      const __m256 lengthSquared = _mm256_add_ps(_mm256_mul_ps(ex, ex), _mm256_mul_ps(ez, ez));
      unsigned pushing = static_cast<unsigned>(
          _mm256_movemask_ps(_mm256_cmp_ps(lengthSquared, _mm256_mul_ps(nd, nd), _CMP_LT_OQ)));
      // Past the row's end (the columns are padded for it).
      if (to - k < kWide) pushing &= (1u << (to - k)) - 1u;
      const __m256 state = _mm256_loadu_ps(reinterpret_cast<const float*>(live + k));
      const unsigned asked = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(
                                 _mm256_cmpeq_epi32(_mm256_castps_si256(state), ask)))) &
                             pushing;
      pushing &= static_cast<unsigned>(_mm256_movemask_ps(state));
      if (asked != 0) [[unlikely]]
        pushing |= cells.Living(k, asked);
      const __m256i lanes =
          _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(kPackedLanes[pushing])));
      _mm256_storeu_ps(noted.towardsX + n, _mm256_permutevar8x32_ps(ex, lanes));
      _mm256_storeu_ps(noted.towardsZ + n, _mm256_permutevar8x32_ps(ez, lanes));
      _mm256_storeu_ps(noted.reach + n, _mm256_permutevar8x32_ps(nd, lanes));
      n += _mm_popcnt_u32(pushing);
      // An uncommonly full block is summed as far as it goes whenever the notes fill up.
      if (n > kNoteRoom - kWide) [[unlikely]] {
        AddNoted(noted, n, sumX, sumZ);
        n = 0;
      }
    }
  }
  if (self >= 0) cells.live[static_cast<std::size_t>(self)] = ownState;
  if (n > 0) AddNoted(noted, n, sumX, sumZ);
  return glm::vec3(sumX * seperationForce, 0.0f, sumZ * seperationForce);
}

}  // namespace Ostrel::Kv

#undef REARGUARD_AVX2

#endif
