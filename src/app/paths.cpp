#include "app/paths.h"

#include <filesystem>

namespace Ostrel::Kv::App {
namespace fs = std::filesystem;

namespace {
// The folder the running program lives in; empty when the system does not say.
fs::path ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}
}  // namespace

std::string DefaultAssetsDir() {
  std::error_code ec;
  if (const fs::path exeDir = ExecutableDir(); !exeDir.empty()) {
    const fs::path beside = exeDir / "assets";
    if (fs::is_directory(beside / "scenes", ec)) return beside.string();
    const fs::path installed = (exeDir / REARGUARD_DATA_FROM_BIN).lexically_normal();
    if (fs::is_directory(installed / "scenes", ec)) return installed.string();
  }
  return "assets";
}

std::string DefaultBakedDir(const std::string& assetsDir) {
  std::error_code ec;
  const fs::path exeDir = ExecutableDir();
  if (!exeDir.empty() && fs::is_regular_file(exeDir / "baked" / "manifest.txt", ec))
    return (exeDir / "baked").string();
  const fs::path installed = fs::path(assetsDir) / "baked";
  if (fs::is_regular_file(installed / "manifest.txt", ec)) return installed.string();
  return "";
}

std::string DefaultSoundsDir(const std::string& assetsDir) {
  std::error_code ec;
  const fs::path exeDir = ExecutableDir();
  if (!exeDir.empty() && fs::is_directory(exeDir / "sounds", ec)) return (exeDir / "sounds").string();
  return (fs::path(assetsDir) / "sounds").string();
}

std::string FontFile(const std::string& assetsDir) {
  std::error_code ec;
  const fs::path installed = fs::path(assetsDir) / "fonts" / "DejaVuSans.ttf";
  if (fs::is_regular_file(installed, ec)) return installed.string();
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace Ostrel::Kv::App
