#include "platform/core/fast_fmod.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace Ostrel::Platform {
namespace {

::testing::AssertionResult SameAsFmod(float x, float y) {
  const float got = FastFmod(x, y);
  const float expected = std::fmod(x, y);
  if (std::isnan(got) && std::isnan(expected)) return ::testing::AssertionSuccess();
  if (std::bit_cast<std::uint32_t>(got) == std::bit_cast<std::uint32_t>(expected))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "fmod(" << x << ", " << y << "): " << got << " vs " << expected;
}

// Whole multiples and their neighbours, where a quotient rounded the wrong way shows; the
// bound of the quick path; zeros of both signs, negatives, infinities, NaN and subnormals, which
// take libm's path.
TEST(FastFmodTest, EdgesGiveFmodsBits) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const float lengths[] = {1.0f, 0.7f, 1.0f / 3.0f, 2.4333f, 1e-3f, 1e-40f, 3e38f, kInf, kNaN};
  for (const float y : lengths) {
    for (const float x : {0.0f, -0.0f, 1.0f, -1.0f, 1e-45f, 0.5f, 7.0f, 1e6f, 1e20f, -3.5f, kInf,
                          -kInf, kNaN, y, -y, 3.0f * y, 536870912.0f * y, 536870911.0f * y}) {
      ASSERT_TRUE(SameAsFmod(x, y));
      ASSERT_TRUE(SameAsFmod(std::nextafter(x, kInf), y));
      ASSERT_TRUE(SameAsFmod(std::nextafter(x, -kInf), y));
    }
    for (int n = 1; n < 5000; n += 7) {
      const float multiple = static_cast<float>(n) * y;
      ASSERT_TRUE(SameAsFmod(multiple, y));
      ASSERT_TRUE(SameAsFmod(std::nextafter(multiple, 0.0f), y));
      ASSERT_TRUE(SameAsFmod(std::nextafter(multiple, kInf), y));
    }
  }
}

// Clip clocks as a long game runs them: hours of play over clips of a fraction of a second to
// a few seconds, and anything else floats can hold.
TEST(FastFmodTest, ClockTimesGiveFmodsBits) {
  std::mt19937 rng(31u);
  std::uniform_real_distribution<float> time(0.0f, 20000.0f);
  std::uniform_real_distribution<float> length(0.05f, 5.0f);
  for (int i = 0; i < 200000; ++i) ASSERT_TRUE(SameAsFmod(time(rng), length(rng)));
  for (int i = 0; i < 200000; ++i) {
    const float x = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    const float y = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    ASSERT_TRUE(SameAsFmod(x, y));
  }
}

}  // namespace
}  // namespace Ostrel::Platform
