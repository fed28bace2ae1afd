// std::fmod(x, y) without libm's general loop, for what a looping clip clock asks: x > 0, y > 0
// finite, x under 2^29 y. There the quotient has at most 29 bits, so its product with y and the
// difference from x are exact in double, and the one correction left (a quotient rounded up to
// the next whole number) gives the exact remainder: fmod's very bits. Anything else goes to fmod.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Ostrel::Platform {

inline float FastFmod(float x, float y) {
  if (!(x > 0.0f && y > 0.0f && y <= std::numeric_limits<float>::max() && x < y * 536870912.0f))
    return std::fmod(x, y);
  const double dx = x;
  const double dy = y;
  // Truncated by the integer conversion, one instruction where std::trunc may be a call.
  const auto whole = static_cast<double>(static_cast<std::int64_t>(dx / dy));
  double r = dx - whole * dy;
  if (r < 0.0) r += dy;
  return static_cast<float>(r);
}

}  // namespace Ostrel::Platform
