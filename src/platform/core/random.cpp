/*
 * Seeds the generator's four state words, settles the bounded draws Next could not accept at once,
 * and owns the one process-wide generator that Range draws from and both seeding functions
 * replace.
 */
#include "platform/core/random.h"

#include <random>

namespace Ostrel::Platform {

RandomGenerator::RandomGenerator(int32_t seed) {
  // The unsigned cast prevents sign extension, so -1 enters as 0xFFFFFFFF; FirstNext has to widen
  // the same way.
  uint64_t x = static_cast<uint32_t>(seed);
  const uint64_t a = RandomBits::SplitMix64(x);
  const uint64_t b = RandomBits::SplitMix64(x);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
}

int RandomGenerator::NextRetried(uint32_t range, uint64_t first) {
  uint64_t m = first;
  // Equals 2^32 mod range: for 6 it is 4, so low words 0 to 3 are redrawn.
  const uint32_t threshold = (0u - range) % range;
  while (static_cast<uint32_t>(m) < threshold) m = static_cast<uint64_t>(NextU32()) * range;
  return static_cast<int>(m >> 32);
}

double RandomGenerator::NextDouble() {
  const uint64_t hi = NextU32();
  const uint64_t lo = NextU32();
  // The top 53 bits over 2^53 stay below 1.
  return static_cast<double>(((hi << 32) | lo) >> 11) * (1.0 / 9007199254740992.0);
}

namespace Random {

RandomGenerator& Global() {
  static RandomGenerator g(static_cast<int32_t>(std::random_device{}()));
  return g;
}

float Range(float a, float b) {
  // Dividing by 2^32 - 1 lets the highest draw give exactly 1, and so b.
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
