// One running game per data folder: a second copy writing the same save would overwrite the
// first one's updates. The lock is an flock on a small file in the folder; the kernel drops it
// when its process ends in any way, so a crash or a kill never leaves a lock behind, and the
// leftover file itself means nothing.
#pragma once

#include <optional>
#include <string>

namespace Ostrel::Platform {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "rearguard.lock";

  // Takes the lock of `dataDir`, creating the folder when absent. Empty only when another
  // process holds it; `holder` then names it ("process 1234"). Where no lock file can be made
  // (read-only or missing folder), nothing can be saved either, so the lock is granted unheld and
  // the preferences store reports the problem.
  static std::optional<DataFolderLock> Take(const std::string& dataDir, std::string& holder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace Ostrel::Platform
