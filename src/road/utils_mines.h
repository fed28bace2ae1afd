// The three mine lanes across the road and their shuffle: a pair of mines takes the first two
// lanes of a fresh order, so one lane always stays free.
#pragma once

#include <vector>

namespace Ostrel::Kv::Utils {

// Shuffled in place by every GetMiningPosXs call; the order carries over.
inline std::vector<float> posXs{-6.5f, 0.0f, 6.5f};

// Shuffles posXs (seeded with the frame counter) and returns it.
std::vector<float>& GetMiningPosXs();

}  // namespace Ostrel::Kv::Utils
