/*
 * Checks which option texts the two parsers turn into a number: the entire text has to be one
 * number inside an inclusive range, and anything else gives an empty result.
 */
#include "app/ranged_option.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Ostrel::Kv::App {
namespace {

TEST(RangedOptionTest, WholeNumbersArePlainDigitsInsideTheRange) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(ParseWhole("0", 0, 10), 0);
  EXPECT_EQ(ParseWhole("10", 0, 10), 10);
  EXPECT_EQ(ParseWhole("-3", -5, 5), -3);
  EXPECT_EQ(ParseWhole("9223372036854775807", 0, kMax), kMax);
  // One above the int64_t maximum must be refused, not wrapped or clamped to kMax.
  EXPECT_FALSE(ParseWhole("9223372036854775808", 0, kMax));
  // "+1" and "1.0" both mean 1, which is in range, so they fail on spelling alone.
  for (const char* bad : {"", "11", "-1", "+1", " 1", "1 ", "1.0", "1e3", "0x10", "abc"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseWhole(bad, 0, 10));
  }
}

TEST(RangedOptionTest, NumbersAreWholeFiniteDecimalsInsideTheRange) {
  EXPECT_DOUBLE_EQ(*ParseNumber("0", 0.0, 10.0), 0.0);
  EXPECT_DOUBLE_EQ(*ParseNumber("2.5", 0.0, 10.0), 2.5);
  EXPECT_DOUBLE_EQ(*ParseNumber("1e1", 0.0, 10.0), 10.0);
  EXPECT_DOUBLE_EQ(*ParseNumber(".5", 0.0, 10.0), 0.5);
  // 1e400 is too large for a double.
  for (const char* bad :
       {"", "-0.1", "10.01", "nan", "inf", "-inf", "1e400", " 1", "1 ", "5s", "abc", "1,5"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseNumber(bad, 0.0, 10.0));
  }
}

}  // namespace
}  // namespace Ostrel::Kv::App
