/* SQLite's start-up on WASI, where its unix layer does not build: the library is compiled with
 * SQLITE_OS_OTHER and stores its files through the plain POSIX VFS that ships with its sources
 * (src/test_demovfs.c). That VFS takes no file locks and has no shared memory, so the library
 * runs in exclusive locking mode, which also lets the write-ahead log work without it; one game
 * per data folder is still guaranteed by the data folder lock. */
#include "sqlite3.h"

sqlite3_vfs* sqlite3_demovfs(void);

int sqlite3_os_init(void) {
  return sqlite3_vfs_register(sqlite3_demovfs(), 1);
}

int sqlite3_os_end(void) {
  return SQLITE_OK;
}
