// Random numbers. Generator objects are seeded with a 32-bit int and give the same sequence on
// every platform (xoshiro128** seeded through splitmix64). The global generator is the
// platform's own; headless runs seed it from --seed so they are reproducible. The draws are
// inline: the game seeds a generator for a single draw many times a frame.
#pragma once

#include <cstdint>

namespace Ostrel::Platform {

class RandomGenerator {
 public:
  explicit RandomGenerator(int32_t seed = 0);
  int Next(int n);         // [0, n); 0 when n <= 0
  int Next(int a, int b);  // [a, b); a when b <= a
  double NextDouble();     // [0, 1)
  uint32_t NextU32();
  // What Next(n) first gives on a generator seeded with seed, without building the generator:
  // that draw reads one word of the state, so callers that seed a generator for a single draw
  // skip the rest.
  static int FirstNext(int32_t seed, int n);

 private:
  // Next's rare second try, when the first draw fell where the range does not divide 2^32.
  int NextRetried(uint32_t range, uint64_t first);

  uint32_t s_[4];
};

namespace Random {
int Range(int a, int b);        // [a, b), upper bound excluded
float Range(float a, float b);  // [a, b], both ends included
void Seed(uint32_t seed);
void SeedFromEntropy();
// The platform's own generator, which the Range draws take from.
RandomGenerator& Global();
}  // namespace Random

namespace RandomBits {

inline uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

inline uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

// The draw xoshiro128** makes from the second word of its state.
inline uint32_t Scramble(uint32_t s1) {
  return Rotl(s1 * 5, 7) * 9;
}

}  // namespace RandomBits

inline uint32_t RandomGenerator::NextU32() {
  const uint32_t result = RandomBits::Scramble(s_[1]);
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = RandomBits::Rotl(s_[3], 11);
  return result;
}

inline int RandomGenerator::Next(int n) {
  if (n <= 0) return 0;
  // Lemire's multiply-and-reject: unbiased without a division in the common case.
  const auto range = static_cast<uint32_t>(n);
  const uint64_t m = static_cast<uint64_t>(NextU32()) * range;
  if (static_cast<uint32_t>(m) < range) [[unlikely]]
    return NextRetried(range, m);
  return static_cast<int>(m >> 32);
}

inline int RandomGenerator::Next(int a, int b) {
  if (b <= a) return a;
  return a + Next(b - a);
}

inline int RandomGenerator::FirstNext(int32_t seed, int n) {
  if (n <= 0) return 0;
  // The second word is the high half of the first splitmix output, as the constructor lays it.
  uint64_t x = static_cast<uint32_t>(seed);
  const auto s1 = static_cast<uint32_t>(RandomBits::SplitMix64(x) >> 32);
  const auto range = static_cast<uint32_t>(n);
  const uint64_t m = static_cast<uint64_t>(RandomBits::Scramble(s1)) * range;
  // A draw Next might reject (about n in 2^32) is left to the whole generator.
  if (static_cast<uint32_t>(m) < range) [[unlikely]]
    return RandomGenerator(seed).Next(n);
  return static_cast<int>(m >> 32);
}

inline int Random::Range(int a, int b) {
  return Global().Next(a, b);
}

}  // namespace Ostrel::Platform
