// The preferences store: integers and floats under string keys, kept in an SQLite file in the
// user's data directory. Every write is its own committed transaction (WAL journal), so a crash
// or a kill leaves the last committed value of every key. A file that is not a usable store is
// moved aside and the game starts from defaults; when no file can be made at all the store lives
// in memory for the session. Either case is reported once on stderr.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Ostrel::Platform {

class PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens <dataDir>/prefs.sqlite3, creating the folder and the file when absent. Never fails:
  // falls back to a fresh file after moving a broken one aside, then to memory.
  explicit PrefsStore(const std::string& dataDir);
  // A store that keeps nothing beyond the process.
  PrefsStore();
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // An absent key, or one holding the other type, gives the default.
  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  bool InMemory() const { return path_.empty(); }
  // The database file; empty for an in-memory store.
  const std::string& Path() const { return path_; }

 private:
  struct Connection;

  void Adopt(std::unique_ptr<Connection> connection, std::string path);
  void OpenInMemory();
  void Write(std::string_view key);

  std::unique_ptr<Connection> connection_;
  std::string path_;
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
