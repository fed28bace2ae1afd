// Where the game finds its assets and keeps its save data.
#pragma once

#include <string>

namespace Ostrel::Kv::App {

// The assets folder: next to the binary when run from a build tree, else the installed data dir
// (<datadir>/rearguard, found from the binary's folder by the install layout's relative path).
std::string DefaultAssetsDir();
// The baked animation clips: "<exe dir>/baked" in a build tree, else "<assets dir>/baked" as
// installed; "" when neither holds a manifest.
std::string DefaultBakedDir(const std::string& assetsDir);
// The sounds the build synthesised: "<exe dir>/sounds" in a build tree, else
// "<assets dir>/sounds" as installed.
std::string DefaultSoundsDir(const std::string& assetsDir);
// The font texts are drawn with: the copy installed with the assets, else the system's DejaVu.
std::string FontFile(const std::string& assetsDir);

}  // namespace Ostrel::Kv::App
