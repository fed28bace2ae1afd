// Caps on the pools of plain objects (effects, projectiles, overlay elements, soldiers, zombies,
// road objects), set in the game scene's pool settings by pool name. A pool reads its cap when it
// is made; a pool without one grows without bound. A full pool throws, naming itself.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "foundation/game_session.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Kv {

// One entry of the scene's settings: {"pool": "VFXObject", "capacity": 200}.
struct PoolCapacity {
  std::string pool;
  int capacity = 0;

  static void Describe(Platform::FieldList<PoolCapacity>& f);
};

// The caps of the last game scene's settings, kept by the session.
struct PoolCapacities {
  std::map<std::string, std::size_t, std::less<>> byName;

  // The cap of the named pool, or 0 (no cap).
  static std::size_t Of(std::string_view pool) {
    const auto& caps = GameSession::Current().Part<PoolCapacities>().byName;
    const auto it = caps.find(pool);
    return it == caps.end() ? 0 : it->second;
  }
};

}  // namespace Ostrel::Kv
