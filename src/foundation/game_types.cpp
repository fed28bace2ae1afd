/*
 * Adds three game types to the global type registry after the platform's own registration; the
 * names are string literals, so renaming a class leaves its registered name unchanged.
 */
#include "foundation/game_types.h"

#include "foundation/asset_holder.h"
#include "foundation/pool_manager.h"
#include "platform/platform_types.h"
#include "platform/type_registry.h"
#include "services/audio_manager.h"

namespace Ostrel::Kv {

void RegisterGameTypes() {
  Platform::RegisterPlatformTypes();
  Platform::TypeRegistry::Global().Add<PoolManager>("PoolManager");
  Platform::TypeRegistry::Global().Add<AssetHolder>("AssetHolder");
  Platform::TypeRegistry::Global().Add<AudioManager>("AudioManager");
}

}  // namespace Ostrel::Kv
