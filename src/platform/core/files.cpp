/*
 * Works on paths as plain text and on the file system through POSIX calls. The text helpers never
 * touch the disk; the others report a failure as an error code, as false or as an empty string,
 * while RemoveAll reports nothing. MakeFolders climbs with ParentOf until it meets a folder that
 * exists, and RemoveAll descends with Join.
 */
#include "platform/core/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Ostrel::Platform::Files {

namespace {

// Must run before another library call can overwrite errno.
std::error_code LastError() {
  return std::error_code(errno, std::generic_category());
}

// stat follows symbolic links, so a link counts as what it points to and a dangling one as
// missing.
bool StatOf(const std::string& path, struct stat& st) {
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty() || (!name.empty() && name.front() == '/')) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string ParentOf(const std::string& path) {
  // Trailing slashes don't count as a part: "a/b/" gives "a". The root is its own parent.
  size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') --end;
  const size_t slash = path.rfind('/', end - 1);
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Lexical(const std::string& path) {
  const bool absolute = !path.empty() && path.front() == '/';
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      // Only a real name can be cancelled. A relative path keeps its leading "..": "a/../../b"
      // drops "a", keeps the second ".." and ends as "../b".
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!absolute) {
        parts.push_back(part);
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out = absolute ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  return out.empty() ? "." : out;
}

bool Exists(const std::string& path) {
  struct stat st;
  return StatOf(path, st);
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return StatOf(path, st) && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat st;
  return StatOf(path, st) && S_ISREG(st.st_mode);
}

std::error_code MakeFolders(const std::string& path) {
  if (path.empty() || IsFolder(path)) return {};
  const std::string parent = ParentOf(path);
  // The root comes back as its own parent, so without the second test the recursion would not end
  // there.
  if (!parent.empty() && parent != path) {
    if (std::error_code ec = MakeFolders(parent)) return ec;
  }
  // Someone else may create the folder between the check above and mkdir; EEXIST is then a
  // success, unless the path is not a folder.
  if (::mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && IsFolder(path))) return {};
  return LastError();
}

std::error_code Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

void RemoveAll(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link to a folder is unlinked and the folder behind it stays
  // whole.
  if (::lstat(path.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    if (DIR* dir = ::opendir(path.c_str())) {
      while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Following "." or ".." would recurse into this folder again or out of it. The contents go
        // first because rmdir takes only an empty folder.
        if (name != "." && name != "..") RemoveAll(Join(path, name));
      }
      ::closedir(dir);
    }
    ::rmdir(path.c_str());
  } else {
    ::unlink(path.c_str());
  }
}

std::string Absolute(const std::string& path, std::error_code& ec) {
  ec.clear();
  // Nothing is normalised here: "../x" in "/home" gives "/home/../x", which Lexical can shorten.
  if (!path.empty() && path.front() == '/') return path;
  char cwd[4096];
  if (!::getcwd(cwd, sizeof cwd)) {
    ec = LastError();
    return "";
  }
  return Join(cwd, path);
}

std::string TempFolder() {
  const char* dir = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  return dir && *dir ? dir : "/tmp";
}

std::string ExecutablePath() {
  char exe[4096];
  // readlink adds no terminator and cuts a long path silently, so a result that fills the buffer
  // is treated as unknown.
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe);
  return n > 0 && static_cast<size_t>(n) < sizeof exe ? std::string(exe, static_cast<size_t>(n))
                                                      : "";
}

}  // namespace Ostrel::Platform::Files
