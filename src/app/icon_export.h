// `rearguard --write-icon FILE`: the build's way to make the desktop icon from the game's own
// icon drawing, as a 256 x 256 PNG.
#pragma once

#include <iosfwd>
#include <string>

namespace Ostrel::Kv::App {

inline constexpr int kAppIconSize = 256;

// Returns the process exit code: 0 written, 1 the file could not be written (err says why).
int WriteAppIcon(const std::string& path, std::ostream& err);

}  // namespace Ostrel::Kv::App
