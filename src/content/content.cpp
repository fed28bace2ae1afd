#include "content/content.h"

#include "content/icons.h"

namespace Ostrel::Kv {

void RegisterContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Icons::RegisterIcons();
}

}  // namespace Ostrel::Kv
