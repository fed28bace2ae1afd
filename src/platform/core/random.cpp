#include "platform/core/random.h"

#include <random>

namespace Ostrel::Platform {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

// The draw xoshiro128** makes from the second word of its state.
uint32_t Scramble(uint32_t s1) {
  return Rotl(s1 * 5, 7) * 9;
}

RandomGenerator& Global() {
  static RandomGenerator g(static_cast<int32_t>(std::random_device{}()));
  return g;
}

}  // namespace

RandomGenerator::RandomGenerator(int32_t seed) {
  uint64_t x = static_cast<uint32_t>(seed);
  const uint64_t a = SplitMix64(x);
  const uint64_t b = SplitMix64(x);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t RandomGenerator::NextU32() {
  const uint32_t result = Scramble(s_[1]);
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int RandomGenerator::Next(int n) {
  if (n <= 0) return 0;
  // Lemire's multiply-and-reject: unbiased without a division in the common case.
  const uint32_t range = static_cast<uint32_t>(n);
  uint64_t m = static_cast<uint64_t>(NextU32()) * range;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < range) {
    const uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = static_cast<uint64_t>(NextU32()) * range;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(m >> 32);
}

int RandomGenerator::FirstNext(int32_t seed, int n) {
  if (n <= 0) return 0;
  // The second word is the high half of the first splitmix output, as the constructor lays it.
  uint64_t x = static_cast<uint32_t>(seed);
  const auto s1 = static_cast<uint32_t>(SplitMix64(x) >> 32);
  const auto range = static_cast<uint32_t>(n);
  const uint64_t m = static_cast<uint64_t>(Scramble(s1)) * range;
  // A draw Next might reject (about n in 2^32) is left to the whole generator.
  if (static_cast<uint32_t>(m) < range) return RandomGenerator(seed).Next(n);
  return static_cast<int>(m >> 32);
}

int RandomGenerator::Next(int a, int b) {
  if (b <= a) return a;
  return a + Next(b - a);
}

double RandomGenerator::NextDouble() {
  const uint64_t hi = NextU32();
  const uint64_t lo = NextU32();
  return static_cast<double>(((hi << 32) | lo) >> 11) * (1.0 / 9007199254740992.0);
}

namespace Random {

int Range(int a, int b) {
  return Global().Next(a, b);
}

float Range(float a, float b) {
  const double u = static_cast<double>(Global().NextU32()) / 4294967295.0;
  return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

void Seed(uint32_t seed) {
  Global() = RandomGenerator(static_cast<int32_t>(seed));
}
void SeedFromEntropy() {
  Global() = RandomGenerator(static_cast<int32_t>(std::random_device{}()));
}

}  // namespace Random
}  // namespace Ostrel::Platform
