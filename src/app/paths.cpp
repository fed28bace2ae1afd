#include "app/paths.h"

#include <SDL.h>

#include <filesystem>

namespace Ostrel::Kv::App {

std::string DefaultAssetsDir() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path beside = exe.parent_path() / "assets";
    if (fs::is_directory(beside / "scenes", ec)) return beside.string();
    const fs::path installed = exe.parent_path().parent_path() / "share" / "rearguard";
    if (fs::is_directory(installed / "scenes", ec)) return installed.string();
  }
  return "assets";
}

std::string DefaultBakedDir(const std::string& assetsDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && fs::is_regular_file(exe.parent_path() / "baked" / "manifest.txt", ec))
    return (exe.parent_path() / "baked").string();
  const fs::path installed = fs::path(assetsDir) / "baked";
  if (fs::is_regular_file(installed / "manifest.txt", ec)) return installed.string();
  return "";
}

std::string FontFile(const std::string& assetsDir) {
  std::error_code ec;
  const std::filesystem::path installed =
      std::filesystem::path(assetsDir) / "fonts" / "DejaVuSans.ttf";
  if (std::filesystem::is_regular_file(installed, ec)) return installed.string();
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::string DefaultDataDir() {
  char* path = SDL_GetPrefPath("Ostrel", "Rearguard");
  if (!path) return "";
  std::string out(path);
  SDL_free(path);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace Ostrel::Kv::App
