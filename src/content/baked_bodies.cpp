#include "content/baked_bodies.h"

#include <array>

namespace Ostrel::Kv::Content {

std::span<const BakedBody> BakedBodies() {
  // Corpses ("...Dead...") do not loop: their owners run "_DT" from 0 and the clip holds.
  static constexpr std::array<BakedBody, 7> kBodies{{
      {"Soldier", "Soldier", "Run"},
      {"SoldierDead", "Soldier", "Death"},
      {"Zombie", "Zombie", "Walk"},
      {"ZombieAttack", "Zombie", "Attack"},
      {"ZombieDeadA", "Zombie", "DeathA"},
      {"ZombieDeadB", "Zombie", "DeathB"},
      {"Figure", "Figure", "Sway"},
  }};
  return kBodies;
}

std::span<const PosedBody> PosedBodies() {
  // As many bosses as the game scene pools: a dying one can still be out when the next comes.
  static constexpr std::array<PosedBody, 1> kBodies{{{"Boss", 2}}};
  return kBodies;
}

}  // namespace Ostrel::Kv::Content
