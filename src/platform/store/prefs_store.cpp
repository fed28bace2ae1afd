#include "platform/store/prefs_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "platform/core/fail.h"
#include "platform/core/files.h"

namespace Ostrel::Platform {

namespace {

// Marks a database as ours, so a foreign SQLite file dropped in the data folder is moved aside
// instead of being written into.
constexpr int kApplicationId = 0x52475052;
constexpr int kSchemaVersion = 1;

// STRICT with an ANY column keeps each value's own storage class: an int stays INTEGER and a float
// stays REAL, which is how a read tells the two kinds apart.
// One transaction, so a kill during creation cannot leave a table without the marks.
const std::string kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
    "PRAGMA application_id = " +
    std::to_string(kApplicationId) +
    ";"
    "PRAGMA user_version = " +
    std::to_string(kSchemaVersion) +
    ";"
    "COMMIT;";

constexpr const char* kReadSql = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kWriteSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// Why a file could not be used. `notAStore` is set only when the file itself proves it is not a
// usable store; every other failure (I/O, space, permissions, locks) says nothing about the file.
struct Problem {
  std::string why;
  bool notAStore = false;

  explicit operator bool() const { return !why.empty(); }
};

// SQLite's message, with the system's reason when there is one ("disk I/O error: No space left
// on device").
std::string Why(sqlite3* db) {
  if (!db) return "out of memory";
  std::string why = sqlite3_errmsg(db);
  if (const int err = sqlite3_system_errno(db); err != 0) {
    why += ": ";
    why += std::strerror(err);
  }
  return why;
}

Problem Failure(sqlite3* db) {
  const int code = sqlite3_errcode(db) & 0xff;
  return {Why(db), code == SQLITE_CORRUPT || code == SQLITE_NOTADB};
}

// Runs a statement that yields at most one row and returns its first column as text ("" when it
// yields none). Any failure comes back in `problem`; once it is set, later queries are skipped so
// the first failure is the one reported.
std::string QueryText(sqlite3* db, const char* sql, Problem& problem) {
  sqlite3_stmt* stmt = nullptr;
  std::string out;
  if (problem) return out;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    problem = Failure(db);
    return out;
  }
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    if (const unsigned char* text = sqlite3_column_text(stmt, 0))
      out = reinterpret_cast<const char*>(text);
  } else if (rc != SQLITE_DONE) {
    problem = Failure(db);
  }
  sqlite3_finalize(stmt);
  return out;
}

bool HasExpectedColumns(sqlite3* db, Problem& problem) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &stmt,
                         nullptr) != SQLITE_OK) {
    problem = Failure(db);
    return false;
  }
  std::string columns;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    columns += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    columns += ',';
  }
  if (rc != SQLITE_DONE) problem = Failure(db);
  sqlite3_finalize(stmt);
  return !problem && columns == "key,value,";
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Moves the broken file and the journal files that belong to it to a fresh name beside it; never
// deletes anything. Returns the new name of the main file, or "" with `error` set.
std::string MoveAside(const std::string& path, std::string& error) {
  const std::string base = path + ".corrupt-" + Timestamp();
  std::string aside = base;
  for (int n = 1; Files::Exists(aside) || Files::Exists(aside + "-wal"); ++n) {
    aside = base + "-" + std::to_string(n);
  }
  if (const std::error_code ec = Files::Rename(path, aside)) {
    error = ec.message();
    return "";
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (Files::Exists(path + suffix)) Files::Rename(path + suffix, aside + suffix);
  }
  return aside;
}

// The database file's bytes as an SQLite-owned buffer, or null with `error` set. Reading the
// bytes needs neither a lock, nor a shared-memory file, nor a byte of free space.
unsigned char* ReadImage(const std::string& path, sqlite3_int64& size, std::string& error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (length < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  auto* image =
      static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(length) + 1));
  if (!image) {
    error = "out of memory";
    return nullptr;
  }
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(image), length)) {
    error = std::strerror(errno);
    sqlite3_free(image);
    return nullptr;
  }
  size = length;
  return image;
}

}  // namespace

struct PrefsStore::Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* read = nullptr;
  sqlite3_stmt* write = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  ~Connection() {
    for (sqlite3_stmt* stmt : {read, write, begin, commit, rollback}) sqlite3_finalize(stmt);
    sqlite3_close(db);
  }

  // Opens the file at the absolute `path` for saving, creating the schema in an empty database.
  Problem OpenFile(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      return {Why(db)};
    }
    // SQLite falls back to reading when the file may not be written; a store that cannot save
    // must say so now, not at the first purchase.
    if (sqlite3_db_readonly(db, "main") == 1) return {"the file is read-only"};
    sqlite3_busy_timeout(db, 2000);
    // SQLite deletes the write-ahead log when it closes, even a log it could not use; keep it
    // until the file has passed its checks, so a broken store is moved aside whole.
    SetPersistentLog(true);
    bool empty = false;
    if (Problem problem = Inspect(empty)) return problem;
    // The schema is checked before the journal mode changes, so a file that gets moved aside
    // keeps its original bytes. NORMAL sync in WAL mode survives a killed process with every
    // commit intact; only a power cut may drop the newest ones, and the file stays consistent
    // either way. FULL would fsync on every slider step.
    Problem problem;
    const std::string mode = QueryText(db, "PRAGMA journal_mode = WAL", problem);
    if (problem) return problem;
    if (mode != "wal") return {"cannot use a write-ahead log"};
    if (sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return Failure(db);
    }
    if (Problem ready = Ready(empty)) return ready;
    SetPersistentLog(false);
    return {};
  }

  // A database in memory that keeps nothing, empty or loaded from `image` (a file's bytes, which
  // SQLite takes over).
  Problem OpenMemory(unsigned char* image = nullptr, sqlite3_int64 size = 0) {
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      sqlite3_free(image);
      return {Why(db)};
    }
    bool empty = true;
    if (image) {
      // Bytes 18 and 19 of the header mark a write-ahead-log database, which a memory image
      // cannot be; the copy becomes an ordinary one.
      if (size >= 20) image[18] = image[19] = 1;
      if (sqlite3_deserialize(db, "main", image, size, size + 1,
                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) !=
          SQLITE_OK) {
        return Failure(db);
      }
      if (Problem problem = Inspect(empty)) return problem;
    }
    return Ready(empty);
  }

  // Checks that the database is empty or one of our stores.
  Problem Inspect(bool& empty) {
    Problem problem;
    // quick_check reads every page of the file, so garbage and truncation show up here and not
    // halfway through a session.
    const std::string check = QueryText(db, "PRAGMA quick_check", problem);
    if (problem) return problem;
    if (check != "ok") return {"integrity check failed: " + check, true};

    const std::string tables =
        QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", problem);
    const std::string appId = QueryText(db, "PRAGMA application_id", problem);
    const std::string version = QueryText(db, "PRAGMA user_version", problem);
    if (problem) return problem;
    empty = tables == "0" && appId == "0" && version == "0";
    if (empty) return {};
    if (appId != std::to_string(kApplicationId)) return {"not a preferences database", true};
    if (version != std::to_string(kSchemaVersion)) return {"unexpected schema version", true};
    if (!HasExpectedColumns(db, problem)) {
      return problem ? problem : Problem{"unexpected schema", true};
    }
    return {};
  }

  // Creates the schema in an empty database and prepares the statements every access uses.
  Problem Ready(bool empty) {
    if (empty && sqlite3_exec(db, kCreateSchema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      return Failure(db);
    }
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {kReadSql, &read},   {kWriteSql, &write},     {"BEGIN IMMEDIATE", &begin},
        {"COMMIT", &commit}, {"ROLLBACK", &rollback},
    };
    for (const auto& [sql, stmt] : statements) {
      if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
        return Failure(db);
      }
    }
    return {};
  }

  // Runs a prepared statement without a result row; false when it failed.
  static bool Run(sqlite3_stmt* stmt) {
    const bool done = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    return done;
  }

  void SetPersistentLog(bool keep) {
    int flag = keep ? 1 : 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
  }
};

PrefsStore::PrefsStore() {
  OpenInMemory();
}

PrefsStore::PrefsStore(const std::string& dataDir) {
  std::error_code ec;
  // An absolute path never starts with "file:" or equals ":memory:", so SQLite takes it as the
  // plain file name it is, whatever the folder is called.
  const std::string dir = Files::Absolute(dataDir, ec);
  if (!ec) ec = Files::MakeFolders(dir);
  if (ec) {
    std::cerr << "rearguard: cannot create the data folder " << dataDir << " (" << ec.message()
              << "); settings will not be saved this session.\n";
    OpenInMemory();
    return;
  }
  const std::string path = Files::Join(dir, kFileName);

  const bool existed = Files::Exists(path);
  auto connection = std::make_unique<Connection>();
  const Problem problem = connection->OpenFile(path);
  if (!problem) {
    Adopt(std::move(connection), path);
    return;
  }
  connection.reset();
  if (!existed) {
    std::cerr << "rearguard: cannot create the preferences file " << path << " (" << problem.why
              << "); settings will not be saved this session.\n";
    OpenInMemory();
    return;
  }
  if (!problem.notAStore) {
    OpenUnavailable(path, problem.why);
    return;
  }

  std::string moveError;
  const std::string aside = MoveAside(path, moveError);
  if (aside.empty()) {
    std::cerr << "rearguard: the preferences file " << path << " is unusable (" << problem.why
              << ") and could not be moved aside (" << moveError
              << "); using default settings, which will not be saved this session.\n";
    OpenInMemory();
    return;
  }
  std::cerr << "rearguard: the preferences file " << path << " is unusable (" << problem.why
            << "); moved it to " << aside << " and starting with default settings.\n";
  connection = std::make_unique<Connection>();
  if (const Problem fresh = connection->OpenFile(path)) {
    std::cerr << "rearguard: cannot create a new preferences file " << path << " (" << fresh.why
              << "); settings will not be saved this session.\n";
    OpenInMemory();
    return;
  }
  Adopt(std::move(connection), path);
}

PrefsStore::~PrefsStore() = default;

void PrefsStore::Adopt(std::unique_ptr<Connection> connection, std::string path) {
  connection_ = std::move(connection);
  path_ = std::move(path);
}

void PrefsStore::OpenInMemory() {
  auto connection = std::make_unique<Connection>();
  const Problem problem = connection->OpenMemory();
  // Only an exhausted heap keeps SQLite from making an in-memory database.
  if (problem)
    Fail(std::runtime_error("cannot create an in-memory preferences store: " + problem.why));
  Adopt(std::move(connection), "");
}

// The file is fine as far as anyone knows but cannot be saved to now: play on a copy of it in
// memory, so the progress shows and the file stays exactly as it is for the next start. A
// write-ahead log left by a killed session is not read here; the next normal start applies it.
void PrefsStore::OpenUnavailable(const std::string& path, const std::string& why) {
  std::string readError;
  sqlite3_int64 size = 0;
  if (unsigned char* image = ReadImage(path, size, readError)) {
    auto copy = std::make_unique<Connection>();
    const Problem problem = copy->OpenMemory(image, size);
    if (!problem) {
      std::cerr << "rearguard: cannot save to the preferences file " << path << " (" << why
                << "); playing with the progress read from it, but nothing is saved this "
                   "session.\n";
      Adopt(std::move(copy), "");
      return;
    }
    readError = problem.why;
  }
  std::cerr << "rearguard: cannot use the preferences file " << path << " (" << why
            << "; reading it: " << readError
            << "); playing on default settings, nothing is saved this session, and the file is "
               "left as it is.\n";
  OpenInMemory();
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  sqlite3_stmt* stmt = connection_->read;
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  int value = defaultValue;
  if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_INTEGER) {
    const std::int64_t stored = sqlite3_column_int64(stmt, 0);
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    value = static_cast<int>(stored < low ? low : stored > high ? high : stored);
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return value;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  sqlite3_stmt* stmt = connection_->read;
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  float value = defaultValue;
  if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_FLOAT) {
    value = static_cast<float>(sqlite3_column_double(stmt, 0));
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return value;
}

void PrefsStore::SetInt(std::string_view key, int value) {
  sqlite3_bind_int(connection_->write, 2, value);
  Write(key);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
  sqlite3_bind_double(connection_->write, 2, static_cast<double>(value));
  Write(key);
}

// Runs the prepared upsert (value already bound): its own transaction, or part of the open batch.
// The key is bound without a copy; the statement lets go of it before returning.
void PrefsStore::Write(std::string_view key) {
  sqlite3_stmt* stmt = connection_->write;
  // A batch whose write failed is already lost as a whole: later writes must not land alone.
  if (!batchFailed_) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!Connection::Run(stmt)) {
      if (batchDepth_ > 0) batchFailed_ = true;
      ReportWriteFailure(key);
    }
  }
  sqlite3_clear_bindings(stmt);
}

void PrefsStore::BeginBatch() {
  if (batchDepth_++ > 0) return;
  batchFailed_ = false;
  batchOpen_ = Connection::Run(connection_->begin);
  if (!batchOpen_) {
    batchFailed_ = true;
    ReportWriteFailure("");
  }
}

void PrefsStore::EndBatch(bool keep) {
  if (!keep) batchFailed_ = true;
  if (--batchDepth_ > 0) return;
  if (batchOpen_) {
    // A failed write may already have ended the transaction; then there is nothing to undo.
    const bool inTransaction = sqlite3_get_autocommit(connection_->db) == 0;
    if (!batchFailed_) {
      if (!Connection::Run(connection_->commit)) {
        ReportWriteFailure("");
        if (sqlite3_get_autocommit(connection_->db) == 0) Connection::Run(connection_->rollback);
      }
    } else if (inTransaction) {
      Connection::Run(connection_->rollback);
    }
  }
  batchOpen_ = false;
  batchFailed_ = false;
}

// `key` names the setting, or is empty for a batch.
void PrefsStore::ReportWriteFailure(std::string_view key) {
  if (writeFailureReported_) return;
  writeFailureReported_ = true;
  std::cerr << "rearguard: could not save ";
  if (key.empty()) {
    std::cerr << "a batch of settings";
  } else {
    std::cerr << "the setting \"" << key << '"';
  }
  std::cerr << " to " << path_ << " (" << Why(connection_->db)
            << "); further save errors are not reported.\n";
}

namespace Prefs {

namespace {
std::unique_ptr<PrefsStore>& Instance() {
  static std::unique_ptr<PrefsStore> instance;
  return instance;
}
}  // namespace

void Open(const std::string& dataDir) {
  Instance() = std::make_unique<PrefsStore>(dataDir);
}

PrefsStore& Get() {
  auto& instance = Instance();
  if (!instance) instance = std::make_unique<PrefsStore>();
  return *instance;
}

void Close() {
  Instance().reset();
}

}  // namespace Prefs

}  // namespace Ostrel::Platform
