/*
 * Builds a 32-bit seed from the wall-clock millisecond plus a small platform draw, then either
 * returns a generator started on it or maps one draw linearly onto a range.
 */
#include "foundation/utils_random.h"

#include <cstdint>

#include "platform/core/time.h"

namespace Ostrel::Kv::Utils {
namespace {

// Seeds are 32-bit; a long-running frame counter wraps rather than overflowing.
int32_t Seed32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

int64_t ClockSeed(int wallMillisecond) {
  return static_cast<int64_t>(wallMillisecond) + Platform::Random::Range(0, 100);
}

}  // namespace

Platform::RandomGenerator GetRandom() {
  return Platform::RandomGenerator(Seed32(ClockSeed(Platform::Time::WallClockMillisecond())));
}

float Random(float from, float to) {
  constexpr int kSteps = 1000000;
  const Platform::Time::Stamp now = Platform::Time::Now();
  // The + 1 lets k reach kSteps, which maps to the far end; from 10 to 20, k = 250000 gives 12.5.
  const int k = Platform::RandomGenerator::FirstNext(
      Seed32(now.frame + ClockSeed(now.wallMillisecond)), kSteps + 1);
  return (to - from) * (static_cast<float>(k) / static_cast<float>(kSteps)) + from;
}

}  // namespace Ostrel::Kv::Utils
