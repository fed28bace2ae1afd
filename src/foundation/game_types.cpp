#include "foundation/game_types.h"

#include "platform/platform_types.h"

namespace Ostrel::Kv {

void RegisterGameTypes() {
  Platform::RegisterPlatformTypes();
}

}  // namespace Ostrel::Kv
