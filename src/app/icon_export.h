// `rearguard --write-icons DIR`: the build's way to make the desktop icons from the game's own
// icon drawing: DIR/<n>x<n>/apps/rearguard.png for every launcher size, ready for hicolor.
#pragma once

#include <array>
#include <iosfwd>
#include <string>

namespace Ostrel::Kv::App {

inline constexpr std::array<int, 5> kAppIconSizes = {48, 64, 128, 256, 512};

// Returns the process exit code: 0 written, 1 a file could not be written (err says which).
int WriteAppIcons(const std::string& dir, std::ostream& err);

}  // namespace Ostrel::Kv::App
