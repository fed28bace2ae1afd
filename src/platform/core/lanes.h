// Four single-precision lanes for the flock's wide loops. Every operation here is correctly
// rounded per lane (the build contracts nothing and allows no fast math), so a lane gives the
// very bits the same scalar expression gives.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE__)
#include <immintrin.h>
#elif defined(__ARM_NEON)
#include <arm_neon.h>
#endif

namespace Ostrel::Platform::Lanes4 {

using Lanes = float __attribute__((vector_size(16)));
using LaneMask = std::int32_t __attribute__((vector_size(16)));
constexpr int kCount = 4;

inline Lanes Load(const float* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline LaneMask LoadMask(const std::int32_t* p) {
  LaneMask v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline Lanes Broadcast(float value) {
  return Lanes{value, value, value, value};
}

inline Lanes Sqrt(Lanes v) {
#if defined(__SSE__)
  return _mm_sqrt_ps(v);
#elif defined(__ARM_NEON)
  float32x4_t n;
  std::memcpy(&n, &v, sizeof n);
  n = vsqrtq_f32(n);
  std::memcpy(&v, &n, sizeof v);
  return v;
#else
  for (int i = 0; i < kCount; ++i) v[i] = std::sqrt(v[i]);
  return v;
#endif
}

// Lane i of m chooses a (all bits set) or b (none).
inline Lanes Select(LaneMask m, Lanes a, Lanes b) {
  LaneMask ia, ib;
  std::memcpy(&ia, &a, sizeof ia);
  std::memcpy(&ib, &b, sizeof ib);
  const LaneMask chosen = (ia & m) | (ib & ~m);
  Lanes v;
  std::memcpy(&v, &chosen, sizeof v);
  return v;
}

// Lane by lane std::clamp(v, 0.0f, 1.0f), NaN and -0 kept as it keeps them.
inline Lanes Clamp01(Lanes v) {
#if defined(__SSE__)
  // maxps(a, b) is a > b ? a : b, minps(a, b) is a < b ? a : b: clamp's very tests.
  return _mm_min_ps(_mm_set1_ps(1.0f), _mm_max_ps(_mm_setzero_ps(), v));
#else
  const Lanes zero{0.0f, 0.0f, 0.0f, 0.0f};
  const Lanes one{1.0f, 1.0f, 1.0f, 1.0f};
  v = Select(v < zero, zero, v);
  return Select(one < v, one, v);
#endif
}

// Bit i set for each lane i of m that is set.
inline unsigned Bits(LaneMask m) {
#if defined(__SSE__)
  __m128 v;
  std::memcpy(&v, &m, sizeof v);
  return static_cast<unsigned>(_mm_movemask_ps(v));
#else
  return (static_cast<unsigned>(m[0]) & 1u) | (static_cast<unsigned>(m[1]) & 2u) |
         (static_cast<unsigned>(m[2]) & 4u) | (static_cast<unsigned>(m[3]) & 8u);
#endif
}

}  // namespace Ostrel::Platform::Lanes4
