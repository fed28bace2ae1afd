// The gate table and its accessors. Every gate pair on the road is drawn from the one shared
// table, which each draw reshuffles in place, so its order carries over from pair to pair. The
// table has no PeneRate and no Wall entry: those gate kinds work but never come up.
#pragma once

#include <utility>
#include <vector>

#include "foundation/constant.h"
#include "run/buff_data.h"

namespace Ostrel::Kv::Utils {

inline std::vector<BuffData> buffs{
    {BuffType::Plus, 1},     {BuffType::Multifly, 2}, {BuffType::Minus, 1}, {BuffType::Minus, 3},
    {BuffType::Minus, 5},    {BuffType::Divide, 2},   {BuffType::Minus, 3}, {BuffType::Minus, 4},
    {BuffType::FireRate, 1}, {BuffType::Damage, 1},   {BuffType::Crit, 1},  {BuffType::Turret, 1},
    {BuffType::Spike, 1},    {BuffType::Mine, 1},
};

// Shuffles `buffs` in place, seeded with the frame counter, and returns it.
std::vector<BuffData>& GetBuffs();

// The percentage printed on a stat gate; 0 for every other kind.
float GetBuffValue(BuffType type);

// Entry 0 and the first later entry of another kind: the two gates of a pair always differ in
// kind. Throws std::invalid_argument for a table of fewer than two kinds.
std::pair<BuffData, BuffData> GetGatePair(const std::vector<BuffData>& table);

}  // namespace Ostrel::Kv::Utils
