/*
 * Checks that PrefsStore keeps ints and floats in an SQLite file through reopening, kills and
 * batches, and what it does when that file is unusable. Broken files are moved aside and replaced,
 * while files that are busy or cannot be opened stay put and the store runs in memory. The tests
 * damage or lock the file from outside, open a store on it, and then look at the values, the files
 * and the single line on stderr. The last test counts SQLite's heap calls to hold a write to the
 * cost of one prepared step.
 */
#include "platform/store/prefs_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace Ostrel::Platform {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Sorting puts a moved database ahead of its own \"-wal\" companion, because a name sorts before
// any longer name that starts with it. Callers rely on this when they take the first entry as the
// database.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) {
      out.push_back(entry.path());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / PrefsStore::kFileName;
  }
  void TearDown() override {
    // The process-wide store may have its file open in dir_, so it is closed before the folder
    // goes. Tests that never called Prefs::Open pass through here too.
    Prefs::Close();
    fs::remove_all(dir_);
  }

  // A child process writes step after step (from the saved `counter` + 1) until it is killed,
  // `pauseMicros` after it reported its first step. Returns that first step, or -1 if the child
  // never got that far.
  int KillAWriter(int pauseMicros, const char* counter,
                  const std::function<void(PrefsStore&, int)>& step) {
    // The pipe carries one int, the first step whose writes have returned in the child.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
      close(pipeFds[0]);
      try {
        // The store is opened after the fork because an SQLite connection must not be carried
        // across one.
        PrefsStore store(dir_.string());
        bool told = false;
        for (int i = store.GetInt(counter, 0) + 1;; ++i) {
          step(store, i);
          // Reported only after step has returned, so the parent may demand that this value is on
          // disk. Later steps are not reported, which is why callers compare with >= and not ==.
          if (!told && write(pipeFds[1], &i, sizeof i) == sizeof i) told = true;
        }
      } catch (...) {
      }
      // Reached only through an exception. _exit keeps the child from running the parent's test
      // teardown, which would delete the shared folder.
      _exit(1);
    }
    // Without this close the parent would hold a write end itself, and the read below would block
    // forever if the child died before reporting.
    close(pipeFds[1]);
    int first = 0;
    const ssize_t got = read(pipeFds[0], &first, sizeof first);
    close(pipeFds[0]);
    // The pause varies how far into the endless loop the kill lands; 0 aims it close to the first
    // step.
    if (got == sizeof first) usleep(pauseMicros);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return got == sizeof first ? first : -1;
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(PrefsStoreTest, ValuesSurviveReopenAndKeepTheirKind) {
  // Quotes, a semicolon and a comment marker come through unchanged only if the key is bound as
  // data and not pasted into the SQL text.
  const std::string hostileKey = "it's\"; DROP TABLE prefs; --";
  {
    PrefsStore store(dir_.string());
    EXPECT_FALSE(store.InMemory());
    EXPECT_EQ(store.Path(), file_.string());
    store.SetInt("count", 7);
    store.SetInt("count", 8);
    store.SetInt("low", INT_MIN);
    store.SetInt("high", INT_MAX);
    store.SetFloat("volume", 0.2f);
    store.SetFloat("whole", 1.0f);
    store.SetInt(hostileKey, 42);
    store.SetInt("Case", 1);
    // The second write changes the kind of the entry. It has to replace the int, not sit beside
    // it, so GetInt gives its default after the reopen.
    store.SetInt("switch", 3);
    store.SetFloat("switch", 0.5f);
  }
  PrefsStore store(dir_.string());
  EXPECT_EQ(store.GetInt("count", -1), 8);
  EXPECT_EQ(store.GetInt("low", 0), INT_MIN);
  EXPECT_EQ(store.GetInt("high", 0), INT_MAX);
  // Exact equality is right here: widening a float to SQLite's 64-bit real and narrowing it again
  // loses nothing.
  EXPECT_EQ(store.GetFloat("volume", -1.0f), 0.2f);
  // A float of whole value must not come back as an int.
  EXPECT_EQ(store.GetFloat("whole", -1.0f), 1.0f);
  EXPECT_EQ(store.GetInt("whole", -1), -1);
  // Asking for the wrong kind gives the caller's default; the 8 stored under this key is not
  // converted.
  EXPECT_EQ(store.GetFloat("count", -1.0f), -1.0f);
  EXPECT_EQ(store.GetInt(hostileKey, 0), 42);
  // Keys are case-sensitive: only \"Case\" was written.
  EXPECT_EQ(store.GetInt("case", -1), -1);
  EXPECT_EQ(store.GetInt("switch", -1), -1);
  EXPECT_EQ(store.GetFloat("switch", -1.0f), 0.5f);
  EXPECT_EQ(store.GetInt("absent", 5), 5);
  EXPECT_EQ(store.GetFloat("absent", 0.75f), 0.75f);
}

TEST_F(PrefsStoreTest, CreatesNestedDataDirAndUsesWriteAheadLog) {
  const fs::path nested = dir_ / "a" / "b";
  { PrefsStore store(nested.string()); }
  const std::string header = ReadBytes(nested / PrefsStore::kFileName);
  ASSERT_GE(header.size(), 20u);
  // Bytes 18 and 19 of an SQLite header are the write / read format versions; 2 means WAL.
  EXPECT_EQ(header[18], 2);
  EXPECT_EQ(header[19], 2);
}

TEST_F(PrefsStoreTest, EveryValueReadAfterAKillWasCommitted) {
  int previous = 0;
  // The folder is kept between rounds, so each child carries on from the n that the previous kill
  // left behind.
  for (int pauseMicros : {0, 300, 2000, 10000, 40000}) {
    // "n" is written first, so a kill between the two writes leaves n2 one step behind.
    const int firstCommitted = KillAWriter(pauseMicros, "n", [](PrefsStore& store, int i) {
      store.SetInt("n", i);
      store.SetInt("n2", i * 2);
    });
    ASSERT_GE(firstCommitted, 0) << "child never wrote";

    ::testing::internal::CaptureStderr();
    // Opening has to recover whatever log the killed child left, and do so without a message,
    // since a kill is no damage.
    PrefsStore store(dir_.string());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(store.InMemory());
    const int n = store.GetInt("n", -1);
    const int n2 = store.GetInt("n2", -1);
    EXPECT_GE(n, firstCommitted);
    EXPECT_GT(n, previous);
    // If the kill fell after n became 8 but before n2 followed, n2 is still 14, which is 2 * 8 -
    // 2. Any other gap would mean a lost or reordered write.
    EXPECT_TRUE(n2 == 2 * n || n2 == 2 * n - 2) << "n=" << n << " n2=" << n2;
    previous = n;
  }
  EXPECT_TRUE(AsideFiles(dir_).empty());
}

std::string GarbageBytes() {
  std::string bytes;
  // The pattern starts with a zero byte, so it cannot pass for the SQLite header text, and it is
  // the same on each run.
  for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
  return bytes;
}

// A genuine store with enough rows to span several pages, cut in half.
std::string TruncatedStore(const fs::path& scratch) {
  {
    PrefsStore store(scratch.string());
    for (int i = 0; i < 400; ++i) store.SetInt("key-" + std::to_string(i), i);
  }
  // Read only after the store has closed, because closing the last connection moves the log into
  // the main file. Earlier, the newest rows could still be missing from these bytes.
  const std::string bytes = ReadBytes(scratch / PrefsStore::kFileName);
  return bytes.substr(0, bytes.size() / 2);
}

// A healthy SQLite database that belongs to something else.
std::string ForeignDatabase(const fs::path& scratch) {
  fs::create_directories(scratch);
  const fs::path file = scratch / "other.db";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ReadBytes(file);
}

// One of our stores, written by a later version of the game with a schema this one does not know.
std::string FutureStore(const fs::path& scratch) {
  { PrefsStore(scratch.string()).SetInt("key-3", 3); }
  const fs::path file = scratch / PrefsStore::kFileName;
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // Leaving WAL mode puts everything into the one file that is read back below, so the copied
  // bytes are complete without a log beside them.
  sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA user_version = 2;", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
  return ReadBytes(file);
}

TEST_F(PrefsStoreTest, BrokenFileIsMovedAsideAndDefaultsUsed) {
  struct Case {
    const char* name;
    std::string bytes;
    bool withWal;
  };
  // The header case passes its length because the text contains a zero byte. 18 covers the 16-byte
  // magic string and the two bytes after it, the last being the literal's own terminator.
  const std::vector<Case> cases = {
      {"garbage", GarbageBytes(), true},
      {"truncated store", TruncatedStore(dir_ / "scratch-truncated"), false},
      {"foreign database", ForeignDatabase(dir_ / "scratch-foreign"), false},
      {"cut inside the header", std::string("SQLite format 3\0\x10", 18), false},
      {"newer schema", FutureStore(dir_ / "scratch-future"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dataDir = dir_ / "data";
    // Each case starts from an empty folder, so a file set aside by the case before cannot satisfy
    // the checks.
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    const fs::path target = dataDir / PrefsStore::kFileName;
    WriteBytes(target, c.bytes);
    if (c.withWal) WriteBytes(target.string() + "-wal", "not a log");

    ::testing::internal::CaptureStderr();
    {
      PrefsStore store(dataDir.string());
      const std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_FALSE(store.InMemory());
      // The truncated and the newer store were both written with a \"key-3\" of 3, so -1 shows
      // that nothing was carried over from the old file.
      EXPECT_EQ(store.GetInt("key-3", -1), -1);
      store.SetInt("fresh", 1);

      const std::vector<fs::path> aside = AsideFiles(dataDir);
      ASSERT_FALSE(aside.empty());
      const std::string moved = aside[0].string();
      // The moved file must be byte for byte what was there, so that nothing is lost by setting it
      // aside. Its log travels along under the matching name.
      EXPECT_EQ(ReadBytes(moved), c.bytes);
      if (c.withWal) {
        EXPECT_EQ(ReadBytes(moved + "-wal"), "not a log");
      }
      // One newline means one message for the whole recovery; it has to name both the original
      // path and the new one.
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      EXPECT_NE(err.find(target.string()), std::string::npos) << err;
      EXPECT_NE(err.find(moved), std::string::npos) << err;
    }
    // The first store is closed by now, so this proves that the replacement is a working file and
    // not just memory.
    PrefsStore reopened(dataDir.string());
    EXPECT_EQ(reopened.GetInt("fresh", -1), 1);
  }
}

TEST_F(PrefsStoreTest, FileHeldByAnotherProgramIsLeftAlone) {
  { PrefsStore(dir_.string()).SetInt("kept", 9); }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone would still let other connections read. The locking mode
  // makes this one shut them out entirely.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);

  ::testing::internal::CaptureStderr();
  {
    PrefsStore store(dir_.string());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.InMemory());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(store.GetInt("kept", -1), 9) << "the saved values are still read";
  }
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // A busy file is not a broken one: it must be neither renamed nor changed, and the value reads
  // back once the holder lets go.
  EXPECT_TRUE(AsideFiles(dir_).empty());
  EXPECT_EQ(PrefsStore(dir_.string()).GetInt("kept", -1), 9);
}

TEST_F(PrefsStoreTest, FallsBackToMemoryWhenNoFileCanBeMade) {
  WriteBytes(dir_ / "plain-file", "x");
  // A folder cannot be made below a regular file, so creating the data directory is bound to fail,
  // whatever rights the test runs with.
  const fs::path impossible = dir_ / "plain-file" / "data";
  ::testing::internal::CaptureStderr();
  PrefsStore store(impossible.string());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(store.InMemory());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  store.SetInt("k", 4);
  store.SetFloat("f", 0.5f);
  EXPECT_EQ(store.GetInt("k", 0), 4);
  EXPECT_EQ(store.GetFloat("f", 0.0f), 0.5f);
  EXPECT_EQ(ReadBytes(dir_ / "plain-file"), "x");
}

TEST_F(PrefsStoreTest, ProcessStoreIsInMemoryUntilOpened) {
  Prefs::Get().SetInt("k", 1);
  EXPECT_TRUE(Prefs::Get().InMemory());
  Prefs::Open(dir_.string());
  EXPECT_EQ(Prefs::Get().Path(), file_.string());
  // Values set before Open live only in the memory store and are not copied into the file.
  EXPECT_EQ(Prefs::Get().GetInt("k", -1), -1);
  Prefs::Get().SetInt("k", 2);
  // Close ends the file store and puts Prefs back on memory, so the 2 read below comes from disk.
  Prefs::Close();
  EXPECT_TRUE(Prefs::Get().InMemory());
  EXPECT_EQ(PrefsStore(dir_.string()).GetInt("k", -1), 2);
}

TEST_F(PrefsStoreTest, AFileThatCannotBeSavedToIsReadAndLeftExactlyAsItIs) {
  {
    PrefsStore store(dir_.string());
    store.SetInt("Gold", 1234);
    store.SetFloat("Music", 0.25f);
  }
  // Taken after the store has closed, so the log is already merged and these bytes hold both
  // values.
  const std::string bytes = ReadBytes(file_);
  // SQLite cannot open its log here, so it can neither write nor read the file in place.
  fs::create_directory(file_.string() + "-wal");

  ::testing::internal::CaptureStderr();
  {
    PrefsStore store(dir_.string());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.InMemory());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("cannot save to the preferences file " + file_.string()), std::string::npos)
        << err;
    EXPECT_EQ(store.GetInt("Gold", -1), 1234);
    EXPECT_EQ(store.GetFloat("Music", -1.0f), 0.25f);
    // Play goes on in memory.
    store.SetInt("Gold", 5);
    // The new value wins over the one read from the file, yet the file must still match its old
    // bytes afterwards.
    EXPECT_EQ(store.GetInt("Gold", -1), 5);
  }
  EXPECT_EQ(ReadBytes(file_), bytes);
  EXPECT_TRUE(AsideFiles(dir_).empty());

  fs::remove(file_.string() + "-wal");
  ::testing::internal::CaptureStderr();
  // With the obstacle gone the next open is silent and finds 1234, not the 5 that was only ever in
  // memory.
  PrefsStore later(dir_.string());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(later.InMemory());
  EXPECT_EQ(later.GetInt("Gold", -1), 1234);
}

TEST_F(PrefsStoreTest, AFileThatCannotEvenBeReadGivesDefaultsAndStaysPut) {
  // A folder that is not empty sits where the file belongs, so there is nothing to read and no
  // file can be put in its place.
  fs::create_directory(file_);
  WriteBytes(file_ / "inside", "x");
  ::testing::internal::CaptureStderr();
  {
    PrefsStore store(dir_.string());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.InMemory());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("left as it is"), std::string::npos) << err;
    EXPECT_EQ(store.GetInt("Gold", -1), -1);
  }
  EXPECT_TRUE(AsideFiles(dir_).empty());
  EXPECT_EQ(ReadBytes(file_ / "inside"), "x");
}

TEST_F(PrefsStoreTest, AFolderNamedLikeAnSqliteUriIsAnOrdinaryFolder) {
  const fs::path before = fs::current_path();
  // The names are meant to be used as they are, relative to the working directory. A leading
  // folder would hide the \"file:\" or \":memory:\" prefix from SQLite.
  fs::current_path(dir_);
  for (const char* name : {"file:x?mode=memory", ":memory:"}) {
    SCOPED_TRACE(name);
    {
      PrefsStore store(name);
      EXPECT_FALSE(store.InMemory());
      EXPECT_EQ(store.Path(), (dir_ / name / PrefsStore::kFileName).string());
      store.SetInt("Gold", 77);
    }
    EXPECT_TRUE(fs::is_regular_file(dir_ / name / PrefsStore::kFileName));
    EXPECT_EQ(PrefsStore(name).GetInt("Gold", -1), 77);
  }
  // Restored before TearDown, which deletes the folder that is the working directory until now.
  fs::current_path(before);
}

TEST_F(PrefsStoreTest, IntegersBeyond32BitsReadAsTheNearestInt) {
  { PrefsStore(dir_.string()).SetInt("seed", 0); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  // SetInt cannot produce these values, so they are put in through SQL. Keeping just the low 32
  // bits would turn 2147483648 into INT_MIN and 1099511627776 into 0, where the checks want the
  // nearest limit.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES('high', 2147483648), ('huge', 1099511627776),"
                         "('low', -2147483649), ('tiny', -9223372036854775808)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  PrefsStore store(dir_.string());
  EXPECT_EQ(store.GetInt("high", 0), INT_MAX);
  EXPECT_EQ(store.GetInt("huge", 0), INT_MAX);
  EXPECT_EQ(store.GetInt("low", 0), INT_MIN);
  EXPECT_EQ(store.GetInt("tiny", 0), INT_MIN);
}

TEST_F(PrefsStoreTest, ABatchIsSavedWholeOrNotAtAll) {
  {
    PrefsStore store(dir_.string());
    store.BeginBatch();
    store.SetInt("a", 1);
    store.BeginBatch();
    store.SetInt("b", 1);
    // The inner end saves nothing by itself. The second store opened next reads through its own
    // connection and so sees only what is committed.
    store.EndBatch(true);
    EXPECT_EQ(PrefsStore(dir_.string()).GetInt("a", -1), -1) << "visible before the outer end";
    store.EndBatch(true);
    EXPECT_EQ(PrefsStore(dir_.string()).GetInt("b", -1), 1);

    store.BeginBatch();
    store.SetInt("a", 2);
    store.BeginBatch();
    store.SetInt("b", 2);
    store.EndBatch(false);
    // The outer batch asks to be saved, but the inner false has already doomed it, so a and b both
    // stay at 1.
    store.EndBatch(true);
    store.SetInt("c", 3);
  }
  PrefsStore store(dir_.string());
  EXPECT_EQ(store.GetInt("a", -1), 1) << "a dropped inner batch drops the outer one";
  EXPECT_EQ(store.GetInt("b", -1), 1);
  EXPECT_EQ(store.GetInt("c", -1), 3) << "writes after a dropped batch are saved again";
}

TEST_F(PrefsStoreTest, AKillNeverSplitsABatch) {
  // Unlike the test with n and n2, no step may be half done: after count 7, paid has to be exactly
  // -700. The default of 1 for a missing paid can never match.
  for (int pauseMicros : {0, 150, 700, 3000, 12000, 50000}) {
    const int first = KillAWriter(pauseMicros, "count", [](PrefsStore& store, int i) {
      store.BeginBatch();
      store.SetInt("count", i);
      store.SetInt("paid", -100 * i);
      store.EndBatch(true);
    });
    ASSERT_GE(first, 0) << "child never wrote";
    PrefsStore store(dir_.string());
    const int count = store.GetInt("count", -1);
    EXPECT_GE(count, first);
    EXPECT_EQ(store.GetInt("paid", 1), -100 * count) << "after " << pauseMicros << " us";
  }
}

// Counts SQLite's heap calls while it lives.
struct SqliteAllocations {
  static inline sqlite3_mem_methods system{};
  static inline int calls = 0;
  static void* Malloc(int n) {
    ++calls;
    return system.xMalloc(n);
  }
  static void* Realloc(void* p, int n) {
    ++calls;
    return system.xRealloc(p, n);
  }
  // SQLite takes a new allocator only while it is shut down, so no connection may be open at this
  // point. The copy keeps the system's free and size functions, which still fit because the
  // counting versions pass memory through unchanged.
  SqliteAllocations() {
    sqlite3_shutdown();
    sqlite3_config(SQLITE_CONFIG_GETMALLOC, &system);
    sqlite3_mem_methods counting = system;
    counting.xMalloc = &Malloc;
    counting.xRealloc = &Realloc;
    sqlite3_config(SQLITE_CONFIG_MALLOC, &counting);
    sqlite3_initialize();
  }
  ~SqliteAllocations() {
    sqlite3_shutdown();
    sqlite3_config(SQLITE_CONFIG_MALLOC, &system);
    sqlite3_initialize();
  }
};

// Heap calls per run of `write`, once SQLite's caches have settled.
int AllocationsPerWrite(const std::function<void(int)>& write) {
  // The first runs insert the row and fill caches, and are left out of the count.
  for (int i = 0; i < 20; ++i) write(i);
  const int before = SqliteAllocations::calls;
  constexpr int kWrites = 100;
  for (int i = 0; i < kWrites; ++i) write(1000 + i);
  // Rounds to the nearest whole number, so a rare extra allocation does not show: 349 calls in 100
  // writes give 3, 350 give 4.
  return (SqliteAllocations::calls - before + kWrites / 2) / kWrites;
}

// A write costs exactly one step of an already prepared, already bound statement: nothing is
// prepared, built or copied per write. (What the step itself allocates is SQLite's business.)
TEST_F(PrefsStoreTest, AWriteCostsNoMoreThanOnePreparedStep) {
  Prefs::Close();
  // Declared before the store further down so that it is destroyed after it; the system allocator
  // returns only when the store's connection is closed.
  const SqliteAllocations counter;

  const fs::path bareFile = dir_ / "bare.sqlite3";
  sqlite3* bare = nullptr;
  ASSERT_EQ(sqlite3_open(bareFile.c_str(), &bare), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(bare,
                         "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE "
                         "prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, "
                         "WITHOUT ROWID;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_stmt* upsert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v3(bare,
                               "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO "
                               "UPDATE SET value = excluded.value",
                               -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr),
            SQLITE_OK);
  const int perStep = AllocationsPerWrite([&](int i) {
    // SQLITE_STATIC spares SQLite a copy of the key, which is allowed because the literal outlives
    // the statement.
    sqlite3_bind_text(upsert, 1, "Grenade", -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, i);
    sqlite3_step(upsert);
    // Without the reset the next round could not bind new values to the statement.
    sqlite3_reset(upsert);
  });
  sqlite3_finalize(upsert);
  sqlite3_close(bare);

  PrefsStore store(dir_.string());
  EXPECT_EQ(AllocationsPerWrite([&](int i) { store.SetInt("Grenade", i); }), perStep);
  EXPECT_EQ(AllocationsPerWrite([&](int i) { store.SetFloat("Music", 0.001f * i); }), perStep);
  // The last counted write passes 1000 + 99, so the writes really reached the store and were not
  // skipped to save work.
  EXPECT_EQ(store.GetInt("Grenade", -1), 1099);
}

}  // namespace
}  // namespace Ostrel::Platform
