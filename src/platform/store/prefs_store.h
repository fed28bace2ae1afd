// The preferences store: integers and floats under string keys, kept in an SQLite file in the
// user's data directory. Every write is its own committed transaction (WAL journal), or part of
// a batch that commits as one, so a crash or a kill leaves the last committed value of every key.
//
// Only a file that is provably not a store (failed integrity check, foreign or newer schema) is
// moved aside, and the game starts from defaults. A file that merely cannot be used now (full
// disk, read-only folder, I/O error, held by another program) is left exactly as it is: its
// values are read into memory if at all possible, else the defaults are used, and nothing is
// saved this session. Every such case is reported once on stderr.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Ostrel::Platform {

class PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens <dataDir>/prefs.sqlite3 by its absolute path (never as an SQLite URI), creating the
  // folder and the file when absent. Never fails: see above for what it falls back to.
  explicit PrefsStore(const std::string& dataDir);
  // A store that keeps nothing beyond the process.
  PrefsStore();
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // An absent key, or one holding the other type, gives the default. A stored integer beyond the
  // int range reads as the nearest int.
  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  // Neither allocates: the statements are prepared once and the key is bound in place.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  // The writes between BeginBatch and its EndBatch reach the file together or not at all.
  // Batches nest and only the outermost one commits; EndBatch(false), or a failed write inside,
  // drops the whole batch.
  void BeginBatch();
  void EndBatch(bool keep);

  // True when nothing is saved: no file could be used, or only a read-only copy of it.
  bool InMemory() const { return path_.empty(); }
  // The database file that is saved to; empty for an in-memory store.
  const std::string& Path() const { return path_; }

 private:
  struct Connection;

  void Adopt(std::unique_ptr<Connection> connection, std::string path);
  void OpenInMemory();
  void OpenUnavailable(const std::string& path, const std::string& why);
  void Write(std::string_view key);
  void ReportWriteFailure(std::string_view key);

  std::unique_ptr<Connection> connection_;
  std::string path_;
  int batchDepth_ = 0;
  bool batchOpen_ = false;
  bool batchFailed_ = false;
  bool writeFailureReported_ = false;
};

// The process-wide store the game uses. Open it once at start-up; until then Get() hands out an
// in-memory store, so headless code that never opens one writes nothing to disk.
namespace Prefs {
void Open(const std::string& dataDir);
PrefsStore& Get();
// Closes the process-wide store (tests, shutdown); the next Get() is in memory again.
void Close();
}  // namespace Prefs

}  // namespace Ostrel::Platform
