// Arithmetic on saved counts and balances: a sum past the int range stops at its end instead of
// wrapping, so a full purse plus a reward stays full rather than turning negative.
#pragma once

#include <limits>

namespace Ostrel::Kv {

constexpr int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace Ostrel::Kv
