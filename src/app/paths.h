// Where the game finds its assets and keeps its save data.
#pragma once

#include <string>

namespace Ostrel::Kv::App {

// The assets folder: next to the binary when run from a build tree, else the installed data dir.
std::string DefaultAssetsDir();
// The per-user data folder (SDL's pref path), created when absent; "" when there is none.
std::string DefaultDataDir();

}  // namespace Ostrel::Kv::App
