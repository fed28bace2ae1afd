// The gate table and its accessors. Every gate pair on the road is drawn from the one table of
// the session, which each draw reshuffles in place, so its order carries over from pair to
// pair and from run to run. The table has no PeneRate and no Wall entry: those gate kinds work
// but never come up.
#pragma once

#include <utility>
#include <vector>

#include "foundation/constant.h"
#include "road/buff_data.h"

namespace Ostrel::Kv::Utils {

// The session's table, in the order the last draw left it (table order in a new session).
std::vector<BuffData>& Buffs();

// Shuffles the session's table in place, seeded with the frame counter, and returns it.
std::vector<BuffData>& GetBuffs();

// The percentage printed on a stat gate; 0 for every other kind.
float GetBuffValue(BuffType type);

// Entry 0 and the first later entry of another kind: the two gates of a pair always differ in
// kind. Throws std::invalid_argument for a table of fewer than two kinds.
std::pair<BuffData, BuffData> GetGatePair(const std::vector<BuffData>& table);

}  // namespace Ostrel::Kv::Utils
