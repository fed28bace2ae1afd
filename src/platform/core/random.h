// Random numbers. Generator objects are seeded with a 32-bit int and give the same sequence on
// every platform (xoshiro128** seeded through splitmix64). The global generator is the
// platform's own; headless runs seed it from --seed so they are reproducible.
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
  uint32_t s_[4];
};

namespace Random {
int Range(int a, int b);        // [a, b), upper bound excluded
float Range(float a, float b);  // [a, b], both ends included
void Seed(uint32_t seed);
void SeedFromEntropy();
}  // namespace Random

}  // namespace Ostrel::Platform
