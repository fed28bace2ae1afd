#include "app/icon_export.h"

#include <ostream>

#include "content/icons.h"
#include "platform/render/screenshot.h"

namespace Ostrel::Kv::App {

int WriteAppIcon(const std::string& path, std::ostream& err) {
  const Platform::Sprite icon = Icons::AppIcon(kAppIconSize);
  if (Platform::WritePng(path, icon.width, icon.height, icon.pixels)) return 0;
  err << "rearguard: cannot write the icon " << path << "\n";
  return 1;
}

}  // namespace Ostrel::Kv::App
