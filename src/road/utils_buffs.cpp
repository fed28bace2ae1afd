/*
 * Holds the session's table of possible gates and draws pairs from it. GetBuffs shuffles the
 * table, and GetGatePair then reads a pair from its front, so the randomness of a pair comes
 * entirely from the order it is given.
 */
#include "road/utils_buffs.h"

#include <array>
#include <stdexcept>

#include "foundation/extension.h"
#include "foundation/game_session.h"
#include "platform/core/fail.h"
#include "platform/core/time.h"

namespace Ostrel::Kv::Utils {

namespace {

// Repeated kinds act as weights: 5 of the 14 entries are Minus, and {Minus, 3} appears twice.
struct GateTable {
  std::vector<BuffData> buffs{
      {BuffType::Plus, 1},     {BuffType::Multifly, 2}, {BuffType::Minus, 1}, {BuffType::Minus, 3},
      {BuffType::Minus, 5},    {BuffType::Divide, 2},   {BuffType::Minus, 3}, {BuffType::Minus, 4},
      {BuffType::FireRate, 1}, {BuffType::Damage, 1},   {BuffType::Crit, 1},  {BuffType::Turret, 1},
      {BuffType::Spike, 1},    {BuffType::Mine, 1},
  };
};

}  // namespace

std::vector<BuffData>& Buffs() {
  return GameSession::Current().Part<GateTable>().buffs;
}

// Shuffles the shared table in place, seeded by the frame count. Each call starts from the order
// the last one left, and a reference kept from earlier sees the new order.
std::vector<BuffData>& GetBuffs() {
  std::vector<BuffData>& buffs = Buffs();
  Extension::Shuffle(buffs, static_cast<int>(Platform::Time::FrameCount()));
  return buffs;
}

float GetBuffValue(BuffType type) {
  // Indexed by type - FireRate, in the order of the stat kinds.
  static constexpr std::array<float, 4> kStatValues{
      Constant::FIRE_RATE_BUFF_VALUE, Constant::DAMAGE_BUFF_VALUE, Constant::CRIT_BUFF_VALUE,
      Constant::PENE_RATE_BUFF_VALUE};
  const int index = static_cast<int>(type) - static_cast<int>(BuffType::FireRate);
  // Kinds outside the four stat kinds give 0.
  if (index < 0 || index >= static_cast<int>(kStatValues.size())) return 0.0f;
  return kStatValues[static_cast<std::size_t>(index)];
}

// Takes the first entry and the next one of a different type: Minus 3, Minus 5, Plus 1 gives Minus
// 3 with Plus 1. The entries are returned as copies, so a later shuffle does not change them.
std::pair<BuffData, BuffData> GetGatePair(const std::vector<BuffData>& table) {
  if (table.empty()) Platform::Fail(std::invalid_argument("gate table is empty"));
  const BuffData& left = table.front();
  for (std::size_t i = 1; i < table.size(); ++i) {
    if (table[i].type != left.type) return {left, table[i]};
  }
  Platform::Fail(std::invalid_argument("gate table holds a single kind of gate"));
}

}  // namespace Ostrel::Kv::Utils
