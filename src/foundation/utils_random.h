// The game's two ways of drawing random numbers. There is no shared generator: every call seeds
// a fresh one from the wall-clock millisecond and the platform's global generator, so draws in
// the same frame differ while a headless run (simulated clock, seeded platform) stays
// reproducible. `Utils` is a namespace that other modules extend with their own helpers.
#pragma once

#include "platform/core/random.h"

namespace Ostrel::Kv::Utils {

// A new generator seeded with the wall-clock millisecond plus a platform draw in [0, 99].
Platform::RandomGenerator GetRandom();

// Uniform over 1000001 evenly spaced values from `from` to `to`, both ends included; seeded like
// GetRandom plus the frame counter.
float Random(float from, float to);

}  // namespace Ostrel::Kv::Utils
