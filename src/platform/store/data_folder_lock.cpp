#include "platform/store/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/core/files.h"

namespace Ostrel::Platform {

namespace {

// The pid the holder wrote into the file, for the message; the lock itself is what counts.
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t got = pread(fd, text, sizeof text - 1, 0);
  std::string pid = got > 0 ? std::string(text, static_cast<size_t>(got)) : "";
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid.empty() ? "another process" : "process " + pid;
}

}  // namespace

std::optional<DataFolderLock> DataFolderLock::Take(const std::string& dataDir,
                                                   std::string& holder) {
  Files::MakeFolders(dataDir);
  const std::string path = Files::Join(dataDir, kFileName);
  // Close-on-exec, so a browser started from the settings popup does not inherit the lock and
  // keep it after the game has ended.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock on a file opened for reading still keeps two copies of the game apart.
  if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return DataFolderLock(-1);
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // A file system without locks: go on unlocked rather than refuse to start.
    if (errno != EWOULDBLOCK) return DataFolderLock(fd);
    holder = HolderOf(fd);
    close(fd);
    return std::nullopt;
  }
  if (ftruncate(fd, 0) == 0) {
    // The pid is only for the message a second copy shows; the lock holds without it.
    const std::string pid = std::to_string(getpid()) + "\n";
    [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
  }
  return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace Ostrel::Platform
