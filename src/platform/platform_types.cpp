#include "platform/platform_types.h"

#include "platform/type_registry.h"

namespace Ostrel::Platform {

void RegisterPlatformTypes() {
  TypeRegistry& r = TypeRegistry::Global();
  (void)r;
}

}  // namespace Ostrel::Platform
