// The few file and folder operations the game needs, on POSIX calls: the wasm32 C++ library
// comes without <filesystem>. Paths are strings with '/' separators.
#pragma once

#include <string>
#include <system_error>

namespace Ostrel::Platform::Files {

// dir/name, as a path join does: a name that is absolute stands alone, an empty dir adds nothing.
std::string Join(const std::string& dir, const std::string& name);
// The path without its last part; "" for a bare name, "/" for a name in the root.
std::string ParentOf(const std::string& path);
// The path with "." and "dir/.." parts taken out and repeated '/' made one, looking at the text
// alone: "/usr/bin/../share/x" is "/usr/share/x". ".." above the root stays at the root.
std::string Lexical(const std::string& path);

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);

// Creates the folder and the missing ones above it; no error when it is already a folder.
std::error_code MakeFolders(const std::string& path);
std::error_code Rename(const std::string& from, const std::string& to);
// Removes a file, or a folder with everything in it; nothing when there is none.
void RemoveAll(const std::string& path);

// The path from the root, based on the working folder when it is relative.
std::string Absolute(const std::string& path, std::error_code& ec);
// $TMPDIR, else /tmp.
std::string TempFolder();
// The running program's file; "" when the system does not say.
std::string ExecutablePath();

}  // namespace Ostrel::Platform::Files
