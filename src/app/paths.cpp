/*
 * Finds the game's resource folders and font by probing the disk, beside the executable first and
 * then where an install puts them. The executable's folder is looked up again on each call, and
 * when it is unknown the probes beside it are skipped. DefaultAssetsDir needs no input; the other
 * lookups build on the assets folder passed to them.
 */
#include "app/paths.h"

#include "platform/core/files.h"

namespace Ostrel::Kv::App {
namespace Files = Platform::Files;

namespace {
// The folder the running program lives in; empty when the system does not say.
std::string ExecutableDir() {
  const std::string exe = Files::ExecutablePath();
  return exe.empty() ? "" : Files::ParentOf(exe);
}
}  // namespace

std::string DefaultAssetsDir() {
  if (const std::string exeDir = ExecutableDir(); !exeDir.empty()) {
    const std::string beside = Files::Join(exeDir, "assets");
    // A folder counts only if it holds scenes, so an unrelated folder named assets does not end
    // the search.
    if (Files::IsFolder(Files::Join(beside, "scenes"))) return beside;
    const std::string installed = Files::Lexical(Files::Join(exeDir, REARGUARD_DATA_FROM_BIN));
    if (Files::IsFolder(Files::Join(installed, "scenes"))) return installed;
  }
  // Relative, so it resolves against the working directory, and it is returned unchecked.
  return "assets";
}

std::string DefaultBakedDir(const std::string& assetsDir) {
  const std::string exeDir = ExecutableDir();
  if (!exeDir.empty() && Files::IsFile(Files::Join(exeDir, "baked/manifest.txt")))
    return Files::Join(exeDir, "baked");
  const std::string installed = Files::Join(assetsDir, "baked");
  if (Files::IsFile(Files::Join(installed, "manifest.txt"))) return installed;
  return "";
}

std::string DefaultSoundsDir(const std::string& assetsDir) {
  const std::string exeDir = ExecutableDir();
  if (!exeDir.empty() && Files::IsFolder(Files::Join(exeDir, "sounds")))
    return Files::Join(exeDir, "sounds");
  // Returned without a check; LoadSounds reports each file it cannot read there.
  return Files::Join(assetsDir, "sounds");
}

std::string FontFile(const std::string& assetsDir) {
  const std::string installed = Files::Join(assetsDir, "fonts/DejaVuSans.ttf");
  if (Files::IsFile(installed)) return installed;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace Ostrel::Kv::App
