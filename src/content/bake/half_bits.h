// Float to IEEE half conversion for the baked textures, written out in integer steps so every
// compiler and CPU produces the same bits (not every target has a native half type).
#pragma once

#include <cstdint>

namespace Ostrel::Kv::Bake {

// The IEEE half float nearest to `value`, ties to even, as its bit pattern. Too large values
// give infinity, NaN gives a quiet NaN keeping the top payload bits, and the sign is kept
// throughout (also on zero).
std::uint16_t ToHalfBits(float value);

}  // namespace Ostrel::Kv::Bake
