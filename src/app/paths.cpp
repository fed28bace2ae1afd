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

std::string DefaultDataDir() {
  char* path = SDL_GetPrefPath("Ostrel", "Rearguard");
  if (!path) return "";
  std::string out(path);
  SDL_free(path);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace Ostrel::Kv::App
