// WASI has no file locks and wasi-libc no flock(): here it says so, and the data folder lock
// goes on unlocked, as it does on any file system without locks.
#include <sys/file.h>

#include <cerrno>

extern "C" int flock(int, int) {
  errno = ENOSYS;
  return -1;
}
