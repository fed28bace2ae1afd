// The three mine lanes across the road and their shuffle: a pair of mines takes the first two
// lanes of a fresh order, so one lane always stays free.
#pragma once

#include <vector>

namespace Ostrel::Kv::Utils {

// The session's lanes, in the order the last shuffle left them; the order carries over.
std::vector<float>& PosXs();

// Shuffles the session's lanes in place (seeded with the frame counter) and returns them.
std::vector<float>& GetMiningPosXs();

}  // namespace Ostrel::Kv::Utils
