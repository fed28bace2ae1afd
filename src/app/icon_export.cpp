#include "app/icon_export.h"

#include <filesystem>
#include <ostream>

#include "content/icons.h"
#include "platform/render/screenshot.h"

namespace Ostrel::Kv::App {

int WriteAppIcons(const std::string& dir, std::ostream& err) {
  for (const int size : kAppIconSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(dir) / (side + "x" + side) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      err << "rearguard: --write-icons: cannot make " << folder.string() << ": " << ec.message()
          << "\n";
      return 1;
    }
    const std::string path = (folder / "rearguard.png").string();
    const Platform::Sprite icon = Icons::AppIcon(size);
    if (!Platform::WritePng(path, icon.width, icon.height, icon.pixels)) {
      err << "rearguard: --write-icons: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace Ostrel::Kv::App
