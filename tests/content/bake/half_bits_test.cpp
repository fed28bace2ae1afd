#include "content/bake/half_bits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Ostrel::Kv::Bake {
namespace {

// The exact value of a finite half bit pattern.
float HalfValue(std::uint16_t bits) {
  const int exponent = (bits >> 10) & 0x1f;
  const int mantissa = bits & 0x3ff;
  const float magnitude = exponent == 0
                              ? std::ldexp(static_cast<float>(mantissa), -24)
                              : std::ldexp(static_cast<float>(mantissa | 0x400), exponent - 25);
  return (bits & 0x8000) ? -magnitude : magnitude;
}

TEST(HalfBitsTest, AwkwardValues) {
  struct Case {
    float value;
    std::uint16_t bits;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {1.0f, 0x3c00},
      {-2.5f, 0xc100},
      {0.0f, 0x0000},
      {-0.0f, 0x8000},
      {-1e-9f, 0x8000},  // below every subnormal: signed zero
      {std::numeric_limits<float>::denorm_min(), 0x0000},
      {1.0f + std::ldexp(1.0f, -11), 0x3c00},                          // tie, even below
      {1.0f + 3 * std::ldexp(1.0f, -11), 0x3c02},                      // tie, even above
      {1.0f + std::ldexp(1.0f, -11) + std::ldexp(1.0f, -20), 0x3c01},  // just past the tie
      {std::ldexp(1.0f, -24), 0x0001},                                 // smallest subnormal
      {-std::ldexp(1.0f, -24), 0x8001},
      {std::ldexp(1.0f, -25), 0x0000},                          // half of it: tie to even zero
      {std::nextafter(std::ldexp(1.0f, -25), 1.0f), 0x0001},    // just past that tie
      {std::ldexp(3.0f, -25), 0x0002},                          // 1.5 steps: tie to even 2
      {std::ldexp(3.0f, -26), 0x0001},                          // 0.75 steps rounds up
      {std::ldexp(1023.0f, -24), 0x03ff},                       // largest subnormal
      {std::ldexp(1.0f, -14) - std::ldexp(1.0f, -26), 0x0400},  // rounds up to the smallest normal
      {std::ldexp(1.0f, -14), 0x0400},
      {65504.0f, 0x7bff},  // largest finite
      {65519.0f, 0x7bff},
      {65520.0f, 0x7c00},  // the tie above the largest finite goes to infinity (even)
      {-65520.0f, 0xfc00},
      {1e10f, 0x7c00},
      {std::numeric_limits<float>::max(), 0x7c00},
      {inf, 0x7c00},
      {-inf, 0xfc00},
      {std::numeric_limits<float>::quiet_NaN(), 0x7e00},
      {-std::numeric_limits<float>::quiet_NaN(), 0xfe00},
      {std::bit_cast<float>(0x7f800001u), 0x7e00},  // signalling NaN comes out quiet
      {std::bit_cast<float>(0x7fffe000u), 0x7fff},  // the top payload bits stay
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToHalfBits(c.value), c.bits) << std::hex << std::bit_cast<std::uint32_t>(c.value);
}

// Every finite half converts back to itself, and the point halfway to the next one goes to the
// one with the even mantissa; a hair either side of it goes to the nearer one.
TEST(HalfBitsTest, EveryHalfAndEveryTieBetweenNeighbours) {
  for (std::uint32_t sign : {0x0000u, 0x8000u}) {
    for (std::uint32_t magnitude = 0; magnitude < 0x7c00; ++magnitude) {
      const auto bits = static_cast<std::uint16_t>(sign | magnitude);
      const float value = HalfValue(bits);
      ASSERT_EQ(ToHalfBits(value), bits) << std::hex << bits;
      if (magnitude == 0x7bff) continue;
      const auto next = static_cast<std::uint16_t>(bits + 1);
      const float tie = (value + HalfValue(next)) / 2.0f;  // exact: one more bit than a half
      const std::uint16_t even = (bits & 1) ? next : bits;
      ASSERT_EQ(ToHalfBits(tie), even) << std::hex << bits;
      const float towardZero = std::nextafter(tie, 0.0f);
      const float awayFromZero = std::nextafter(tie, sign ? -1e9f : 1e9f);
      ASSERT_EQ(ToHalfBits(towardZero), bits) << std::hex << bits;
      ASSERT_EQ(ToHalfBits(awayFromZero), next) << std::hex << bits;
    }
  }
}

}  // namespace
}  // namespace Ostrel::Kv::Bake
