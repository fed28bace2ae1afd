/*
 * Draws the app icon afresh at each launcher size and writes it as a PNG into a folder named after
 * that size, such as 48x48/apps.
 */
#include "app/icon_export.h"

#include <ostream>

#include "content/icons.h"
#include "platform/core/files.h"
#include "platform/render/screenshot.h"

namespace Ostrel::Kv::App {

int WriteAppIcons(const std::string& dir, std::ostream& err) {
  for (const int size : kAppIconSizes) {
    const std::string side = std::to_string(size);
    const std::string folder = Platform::Files::Join(dir, side + "x" + side + "/apps");
    const std::error_code ec = Platform::Files::MakeFolders(folder);
    const std::string path = Platform::Files::Join(folder, "rearguard.png");
    const Platform::Sprite icon = Icons::AppIcon(size);
    // The first failure ends the export; icons written before it stay on disk.
    if (ec || !Platform::WritePng(path, icon.width, icon.height, icon.pixels)) {
      err << "rearguard: cannot write the icon " << path << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace Ostrel::Kv::App
