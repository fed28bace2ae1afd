#include "content/bake/half_bits.h"

#include <bit>

namespace Ostrel::Kv::Bake {

namespace {

constexpr std::uint32_t kFloatInf = 0x7f800000;
constexpr std::uint32_t kSmallestHalfNormal = 0x38800000;       // 2^-14
constexpr std::uint32_t kHalfOfSmallestSubnormal = 0x33000000;  // 2^-25
constexpr std::uint16_t kHalfInf = 0x7c00;
constexpr std::uint16_t kHalfQuietBit = 0x0200;

// `value` shifted right by `shift` bits (1..31), rounded to nearest, ties to even.
std::uint32_t ShiftRoundEven(std::uint32_t value, int shift) {
  const std::uint32_t kept = value >> shift;
  const std::uint32_t rest = value & ((1u << shift) - 1);
  const std::uint32_t midpoint = 1u << (shift - 1);
  return kept + (rest > midpoint || (rest == midpoint && (kept & 1)) ? 1 : 0);
}

}  // namespace

std::uint16_t ToHalfBits(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const auto sign = static_cast<std::uint16_t>((bits >> 16) & 0x8000);
  const std::uint32_t magnitude = bits & 0x7fffffff;
  if (magnitude > kFloatInf)
    return static_cast<std::uint16_t>(sign | kHalfInf | kHalfQuietBit |
                                      ((magnitude >> 13) & 0x3ff));
  if (magnitude >= kSmallestHalfNormal) {
    // Rebias the exponent (127 -> 15) and round off 13 mantissa bits; a carry out of the
    // mantissa moves the exponent up, and past the largest finite half lands on infinity.
    const std::uint32_t rounded = ShiftRoundEven(magnitude - (112u << 23), 13);
    return static_cast<std::uint16_t>(sign | (rounded >= kHalfInf ? kHalfInf : rounded));
  }
  if (magnitude <= kHalfOfSmallestSubnormal) return sign;
  // Subnormal half: counts of 2^-24. The float is (mantissa | implicit bit) * 2^(exponent - 150).
  const int exponent = static_cast<int>(magnitude >> 23);
  const std::uint32_t mantissa = (magnitude & 0x7fffff) | 0x800000;
  return static_cast<std::uint16_t>(sign | ShiftRoundEven(mantissa, 126 - exponent));
}

}  // namespace Ostrel::Kv::Bake
