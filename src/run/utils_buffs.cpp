/*
 * Reorders the gate table, picks two gates of different kinds from it and looks up the percentage
 * of a stat gate.
 */
#include "run/utils_buffs.h"

#include <array>
#include <stdexcept>

#include "foundation/extension.h"
#include "platform/core/fail.h"
#include "platform/core/time.h"

namespace Ostrel::Kv::Utils {

std::vector<BuffData>& GetBuffs() {
  Extension::Shuffle(buffs, static_cast<int>(Platform::Time::FrameCount()));
  return buffs;
}

float GetBuffValue(BuffType type) {
  // Indexed by type - FireRate, in the order of the stat kinds.
  static constexpr std::array<float, 4> kStatValues{
      Constant::FIRE_RATE_BUFF_VALUE, Constant::DAMAGE_BUFF_VALUE, Constant::CRIT_BUFF_VALUE,
      Constant::PENE_RATE_BUFF_VALUE};
  // The four stat kinds must stay consecutive in BuffType, in the array's order; a kind before
  // FireRate gives a negative index and returns 0.
  const int index = static_cast<int>(type) - static_cast<int>(BuffType::FireRate);
  if (index < 0 || index >= static_cast<int>(kStatValues.size())) return 0.0f;
  return kStatValues[static_cast<std::size_t>(index)];
}

std::pair<BuffData, BuffData> GetGatePair(const std::vector<BuffData>& table) {
  if (table.empty()) Platform::Fail(std::invalid_argument("gate table is empty"));
  const BuffData& left = table.front();
  for (std::size_t i = 1; i < table.size(); ++i) {
    // Only the kind is compared, not the amount: kinds A, A, B yield entries 0 and 2.
    if (table[i].type != left.type) return {left, table[i]};
  }
  // A table with one entry also ends here, as the loop body never runs.
  Platform::Fail(std::invalid_argument("gate table holds a single kind of gate"));
}

}  // namespace Ostrel::Kv::Utils
