#include "platform/store/prefs_store.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Ostrel::Platform {

namespace {

namespace fs = std::filesystem;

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

// Runs a statement that yields at most one row and returns its first column as text ("" when it
// yields none). Any failure comes back in `error`; once it is set, later queries are skipped so
// the first failure is the one reported.
std::string QueryText(sqlite3* db, const char* sql, std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  std::string out;
  if (!error.empty()) return out;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return out;
  }
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    if (const unsigned char* text = sqlite3_column_text(stmt, 0))
      out = reinterpret_cast<const char*>(text);
  } else if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db);
  }
  sqlite3_finalize(stmt);
  return out;
}

bool HasExpectedColumns(sqlite3* db, std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &stmt,
                         nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  std::string columns;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    columns += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    columns += ',';
  }
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  return error.empty() && columns == "key,value,";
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
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) {
    aside = base + "-" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (ec) {
    error = ec.message();
    return "";
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
  }
  return aside;
}

}  // namespace

struct PrefsStore::Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* read = nullptr;
  sqlite3_stmt* write = nullptr;

  ~Connection() {
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    sqlite3_close(db);
  }

  // Another process holds the file: it is in use, not broken, so it must not be moved aside.
  bool Locked() const {
    const int code = db ? sqlite3_errcode(db) & 0xff : SQLITE_OK;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
  }

  // Opens `location` as a store, creating the schema in an empty database. Returns "" on
  // success, else why the file is not a usable store.
  std::string Open(const std::string& location) {
    if (sqlite3_open_v2(location.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
      return db ? sqlite3_errmsg(db) : "out of memory";
    }
    sqlite3_busy_timeout(db, 2000);
    // SQLite deletes the write-ahead log when it closes, even a log it could not use; keep it
    // until the file has passed its checks, so a broken store is moved aside whole.
    SetPersistentLog(true);
    std::string error;
    // quick_check reads every page of the file, so garbage and truncation show up here and not
    // halfway through a session.
    const std::string check = QueryText(db, "PRAGMA quick_check", error);
    if (!error.empty()) return error;
    if (check != "ok") return "integrity check failed: " + check;

    const std::string tables =
        QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", error);
    const std::string appId = QueryText(db, "PRAGMA application_id", error);
    const std::string version = QueryText(db, "PRAGMA user_version", error);
    if (!error.empty()) return error;
    const bool empty = tables == "0" && appId == "0" && version == "0";
    if (!empty) {
      if (appId != std::to_string(kApplicationId)) return "not a preferences database";
      if (version != std::to_string(kSchemaVersion) || !HasExpectedColumns(db, error)) {
        return error.empty() ? "unexpected schema" : error;
      }
    }
    // The schema is checked before the journal mode changes, so a file that gets moved aside
    // keeps its original bytes. NORMAL sync in WAL mode survives a killed process with every
    // commit intact; only a power cut may drop the newest ones, and the file stays consistent
    // either way. FULL would fsync on every slider step.
    const std::string mode = QueryText(db, "PRAGMA journal_mode = WAL", error);
    if (!error.empty()) return error;
    if (mode != "wal" && location != ":memory:") return "cannot use a write-ahead log";
    if (sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return sqlite3_errmsg(db);
    }
    if (empty && sqlite3_exec(db, kCreateSchema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      return sqlite3_errmsg(db);
    }
    if (sqlite3_prepare_v3(db, kReadSql, -1, SQLITE_PREPARE_PERSISTENT, &read, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(db, kWriteSql, -1, SQLITE_PREPARE_PERSISTENT, &write, nullptr) !=
            SQLITE_OK) {
      return sqlite3_errmsg(db);
    }
    SetPersistentLog(false);
    return "";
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
  const std::string path = (fs::path(dataDir) / kFileName).string();
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    std::cerr << "rearguard: cannot create the data folder " << dataDir << " (" << ec.message()
              << "); settings will not be saved this session.\n";
    OpenInMemory();
    return;
  }

  const bool existed = fs::exists(path, ec);
  auto connection = std::make_unique<Connection>();
  std::string error = connection->Open(path);
  if (error.empty()) {
    Adopt(std::move(connection), path);
    return;
  }
  const bool locked = connection->Locked();
  connection.reset();
  if (locked) {
    std::cerr << "rearguard: the preferences file " << path << " is locked by another program ("
              << error << "); settings will not be saved this session.\n";
    OpenInMemory();
    return;
  }
  if (!existed) {
    std::cerr << "rearguard: cannot create the preferences file " << path << " (" << error
              << "); settings will not be saved this session.\n";
    OpenInMemory();
    return;
  }

  std::string moveError;
  const std::string aside = MoveAside(path, moveError);
  if (aside.empty()) {
    std::cerr << "rearguard: the preferences file " << path << " is unusable (" << error
              << ") and could not be moved aside (" << moveError
              << "); using default settings, which will not be saved this session.\n";
    OpenInMemory();
    return;
  }
  std::cerr << "rearguard: the preferences file " << path << " is unusable (" << error
            << "); moved it to " << aside << " and starting with default settings.\n";
  connection = std::make_unique<Connection>();
  error = connection->Open(path);
  if (error.empty()) {
    Adopt(std::move(connection), path);
    return;
  }
  std::cerr << "rearguard: cannot create a new preferences file " << path << " (" << error
            << "); settings will not be saved this session.\n";
  OpenInMemory();
}

PrefsStore::~PrefsStore() = default;

void PrefsStore::Adopt(std::unique_ptr<Connection> connection, std::string path) {
  connection_ = std::move(connection);
  path_ = std::move(path);
}

void PrefsStore::OpenInMemory() {
  auto connection = std::make_unique<Connection>();
  const std::string error = connection->Open(":memory:");
  // Only an exhausted heap keeps SQLite from making an in-memory database.
  if (!error.empty())
    throw std::runtime_error("cannot create an in-memory preferences store: " + error);
  Adopt(std::move(connection), "");
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  sqlite3_stmt* stmt = connection_->read;
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int value = defaultValue;
  if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_INTEGER) {
    // A value beyond 32 bits was not written by this store; treat it as absent.
    const std::int64_t stored = sqlite3_column_int64(stmt, 0);
    if (stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max()) {
      value = static_cast<int>(stored);
    }
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return value;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  sqlite3_stmt* stmt = connection_->read;
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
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

// Runs the prepared upsert (value already bound) as its own autocommitted transaction.
void PrefsStore::Write(std::string_view key) {
  sqlite3_stmt* stmt = connection_->write;
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const bool saved = sqlite3_step(stmt) == SQLITE_DONE;
  if (!saved && !writeFailureReported_) {
    writeFailureReported_ = true;
    std::cerr << "rearguard: could not save the setting \"" << key << "\" to " << path_ << " ("
              << sqlite3_errmsg(connection_->db) << "); further save errors are not reported.\n";
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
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
