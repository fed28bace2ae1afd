// The save as separate runs of the real game see it: faults of the folder that must leave a valid
// save alone, kills in the middle of purchases, and two copies of the game on one folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/prefs_store.h"

namespace Ostrel::Kv {
namespace {

namespace fs = std::filesystem;
using Platform::PrefsStore;

const fs::path kE2eDir = fs::path(REARGUARD_ASSETS_DIR).parent_path() / "tests" / "e2e";
constexpr int kStartGold = 100000000;
constexpr int kGrenadeCost = 100;
constexpr int kDefaultGrenades = 5;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// One headless run of the game; stderr goes to `errFile`.
pid_t Spawn(const fs::path& dataDir, const fs::path& script, const fs::path& errFile,
            const fs::path& dump = {}) {
  std::vector<std::string> args = {REARGUARD_BINARY, "--headless",     "--data-dir",
                                   dataDir.string(), "--input-script", script.string()};
  if (!dump.empty()) args.insert(args.end(), {"--dump-ui", dump.string()});
  const pid_t pid = fork();
  if (pid == 0) {
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = open("/dev/null", O_WRONLY);
    dup2(err, 2);
    dup2(null, 1);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int ExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct GameRun {
  int code = 0;
  std::string err;
  std::map<std::string, std::string> texts;  // UI text by node path
};

// A normal start that shows the home screen, as the player would see it.
GameRun ShowHome(const fs::path& dataDir, const fs::path& work) {
  const fs::path errFile = work / "stderr.txt";
  const fs::path dump = work / "ui.json";
  fs::remove(dump);
  GameRun run;
  run.code = ExitCode(Spawn(dataDir, kE2eDir / "fresh_home.jsonl", errFile, dump));
  run.err = ReadBytes(errFile);
  if (fs::exists(dump)) {
    const nlohmann::json ui = nlohmann::json::parse(ReadBytes(dump));
    for (const auto& node : ui["nodes"]) {
      if (node.contains("text")) {
        run.texts[node["path"].get<std::string>()] = node["text"].get<std::string>();
      }
    }
  }
  return run;
}

// A purchase script: the shop, then `taps` taps on the grenade.
fs::path BuyGrenades(const fs::path& work, int taps) {
  const fs::path script = work / ("buy-" + std::to_string(taps) + ".jsonl");
  std::ofstream out(script);
  out << R"({"kind": "wait_visible", "node": "Canvas/Home/ShopButton"})"
         "\n"
      << R"({"kind": "tap", "node": "Canvas/Home/ShopButton"})"
         "\n"
      << R"({"kind": "wait_visible", "node": "Canvas/ShopPopup/BuyGrenadeButton"})"
         "\n";
  for (int i = 0; i < taps; ++i) {
    out << R"({"kind": "tap", "node": "Canvas/ShopPopup/BuyGrenadeButton"})"
           "\n";
  }
  return script;
}

// Reads one saved integer the way a watching tool would: read-only, beside the running game.
class SaveWatcher {
 public:
  explicit SaveWatcher(const fs::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = 'Grenade'", -1, &stmt_, nullptr);
  }
  ~SaveWatcher() {
    sqlite3_finalize(stmt_);
    sqlite3_close(db_);
  }
  int Grenades() {
    const int value = sqlite3_step(stmt_) == SQLITE_ROW ? sqlite3_column_int(stmt_, 0) : -1;
    sqlite3_reset(stmt_);
    return value;
  }
  // Waits until the grenade count differs from `than`, or the process has ended.
  bool WaitForPurchase(int than, pid_t game) {
    for (int i = 0; i < 20000; ++i) {
      if (Grenades() > than) return true;
      if (waitpid(game, nullptr, WNOHANG) == game) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

class SaveProcessesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    work_ = pattern;
  }
  void TearDown() override {
    if (mounted_) umount2(mount_.c_str(), MNT_DETACH);
    fs::remove_all(work_);
  }

  // A small tmpfs in the work folder, for faults an ordinary folder cannot show to root.
  bool MountTmpfs(const char* options) {
    mount_ = work_ / "mnt";
    fs::create_directories(mount_);
    mounted_ = mount("tmpfs", mount_.c_str(), "tmpfs", 0, options) == 0;
    return mounted_;
  }
  bool Remount(unsigned long flags) {
    return mount("tmpfs", mount_.c_str(), "tmpfs", MS_REMOUNT | flags, "size=1m") == 0;
  }

  // Saves gold 1234 and level 7 in `dataDir`, makes the fault, starts the game twice (with the
  // fault, then after `undo`), and checks that the save was shown both times and never touched.
  void CheckSaveSurvives(const fs::path& dataDir, const std::function<bool()>& fault,
                         const std::function<void()>& undo) {
    {
      PrefsStore store(dataDir.string());
      ASSERT_FALSE(store.InMemory());
      store.SetInt("Gold", 1234);
      store.SetInt("Level", 7);
    }
    const fs::path file = dataDir / PrefsStore::kFileName;
    const std::string bytes = ReadBytes(file);
    if (!fault()) GTEST_SKIP() << "cannot make this fault here";

    GameRun faulty = ShowHome(dataDir, work_);
    EXPECT_EQ(faulty.code, 0) << faulty.err;
    EXPECT_EQ(Lines(faulty.err), 1) << faulty.err;
    EXPECT_NE(faulty.err.find("cannot save to the preferences file " + file.string()),
              std::string::npos)
        << faulty.err;
    EXPECT_EQ(faulty.texts["Canvas/Home/Gold/Value"], "1234");
    EXPECT_EQ(faulty.texts["Canvas/Home/Level"], "Level 8");

    undo();
    EXPECT_EQ(ReadBytes(file), bytes);
    for (const auto& entry : fs::directory_iterator(dataDir)) {
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
          << entry.path();
    }
    GameRun later = ShowHome(dataDir, work_);
    EXPECT_EQ(later.code, 0) << later.err;
    EXPECT_EQ(later.err, "");
    EXPECT_EQ(later.texts["Canvas/Home/Gold/Value"], "1234");
    EXPECT_EQ(later.texts["Canvas/Home/Level"], "Level 8");
  }

  fs::path work_;
  fs::path mount_;
  bool mounted_ = false;
};

TEST_F(SaveProcessesTest, ALogThatIsAFolderLeavesTheSaveInPlace) {
  const fs::path data = work_ / "data";
  const fs::path wal = data / (std::string(PrefsStore::kFileName) + "-wal");
  CheckSaveSurvives(
      data, [&] { return fs::create_directory(wal); }, [&] { fs::remove(wal); });
}

TEST_F(SaveProcessesTest, AReadOnlyFolderLeavesTheSaveInPlace) {
  if (geteuid() != 0) {
    const fs::path data = work_ / "data";
    CheckSaveSurvives(
        data, [&] { return chmod(data.c_str(), 0555) == 0; }, [&] { chmod(data.c_str(), 0755); });
    return;
  }
  // Root writes through any permission bits: only a read-only file system stops it.
  if (!MountTmpfs("size=1m")) GTEST_SKIP() << "cannot mount a tmpfs here";
  CheckSaveSurvives(
      mount_ / "data", [&] { return Remount(MS_RDONLY); }, [&] { Remount(0); });
}

TEST_F(SaveProcessesTest, AFullDiskLeavesTheSaveInPlace) {
  if (!MountTmpfs("size=1m")) GTEST_SKIP() << "cannot mount a tmpfs here";
  const fs::path filler = mount_ / "filler";
  CheckSaveSurvives(
      mount_ / "data",
      [&] {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), block.size())) {
        }
        return true;
      },
      [&] { fs::remove(filler); });
}

// A kill at any moment of a purchase leaves either the old count and balance or both new ones.
// REARGUARD_PURCHASE_KILLS sets how many kills (default 20, kept small for the test suite).
TEST_F(SaveProcessesTest, KillsDuringPurchasesNeverTearOne) {
  const char* env = std::getenv("REARGUARD_PURCHASE_KILLS");
  const int kills = env ? std::atoi(env) : 20;
  const fs::path data = work_ / "data";
  { PrefsStore(data.string()).SetInt("Gold", kStartGold); }
  // Far more taps than a game makes before the kill (at most 120 ms after its first purchase):
  // a fast build ran through 3000 in that time and exited on its own.
  const fs::path script = BuyGrenades(work_, 30000);
  const fs::path errFile = work_ / "stderr.txt";
  SaveWatcher watcher(data / PrefsStore::kFileName);
  std::mt19937 random(12);
  std::uniform_int_distribution<int> pause(0, 120000);
  int killedBuying = 0, purchases = 0, torn = 0;
  int grenades = kDefaultGrenades;
  for (int k = 0; k < kills; ++k) {
    const pid_t game = Spawn(data, script, errFile);
    const bool buying = watcher.WaitForPurchase(grenades, game);
    if (buying) {
      std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
      kill(game, SIGKILL);
    }
    const int code = ExitCode(game);
    ASSERT_TRUE(buying && code == 128 + SIGKILL) << "exit " << code << ": " << ReadBytes(errFile);
    ++killedBuying;

    ::testing::internal::CaptureStderr();
    const PrefsStore store(data.string());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const int gold = store.GetInt("Gold", -1);
    const int now = store.GetInt("Grenade", kDefaultGrenades);
    if (gold + kGrenadeCost * now != kStartGold + kGrenadeCost * kDefaultGrenades) ++torn;
    purchases += now - grenades;
    grenades = now;
  }
  std::cout << "kills during purchases: " << killedBuying << ", purchases saved: " << purchases
            << ", torn purchases: " << torn << "\n";
  EXPECT_EQ(torn, 0);
}

TEST_F(SaveProcessesTest, ASecondCopyOnTheSameFolderIsToldAndLosesNothing) {
  const fs::path data = work_ / "data";
  { PrefsStore(data.string()).SetInt("Gold", kStartGold); }
  // Enough purchases that the first copy is still buying when the second one starts.
  const int taps = 5000;
  const pid_t first = Spawn(data, BuyGrenades(work_, taps), work_ / "first.txt");
  SaveWatcher watcher(data / PrefsStore::kFileName);
  ASSERT_TRUE(watcher.WaitForPurchase(kDefaultGrenades, first)) << ReadBytes(work_ / "first.txt");

  const GameRun second = ShowHome(data, work_);
  EXPECT_EQ(second.code, 1);
  EXPECT_EQ(Lines(second.err), 1) << second.err;
  EXPECT_NE(second.err.find("already running on the data folder " + data.string() + " (process " +
                            std::to_string(first) + ")"),
            std::string::npos)
      << second.err;

  EXPECT_EQ(ExitCode(first), 0) << ReadBytes(work_ / "first.txt");
  const PrefsStore store(data.string());
  EXPECT_EQ(store.GetInt("Grenade", -1), kDefaultGrenades + taps);
  EXPECT_EQ(store.GetInt("Gold", -1), kStartGold - kGrenadeCost * taps);
  EXPECT_EQ(ShowHome(data, work_).code, 0) << "the folder is free again";
}

}  // namespace
}  // namespace Ostrel::Kv
