// A fixed number of autopilot ticks of the real game scene from a fixed seed must always leave
// the same run state. When a change of behaviour is intended, record the new value.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/autopilot.h"
#include "app/bootstrap.h"
#include "app/headless_runner.h"
#include "horde/enemy_unit.h"
#include "horde/main_group.h"
#include "run/game_manager.h"
#include "squad/user_group.h"

namespace Ostrel::Kv::App {
namespace {

constexpr uint64_t kRecordedHash = 10339144653334012483ull;

class StateHash {
 public:
  void Add(int64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= static_cast<uint64_t>(value >> (8 * i)) & 0xffu;
      hash_ *= 1099511628211ull;
    }
  }
  // Hundredths, so that the last bits of a float do not decide.
  void Add(float value) { Add(static_cast<int64_t>(std::lrint(value * 100.0f))); }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

TEST(DeterminismTest, AFixedSeedReplaysTheSameRun) {
  namespace fs = std::filesystem;
  const fs::path dataDir =
      fs::temp_directory_path() / ("rearguard-determinism-" + std::to_string(getpid()));
  fs::remove_all(dataDir);

  Options o;
  o.headless = true;
  o.seed = 20240611;
  o.scene = "game";
  o.mode = GameMode::Normal;
  o.assetsDir = REARGUARD_ASSETS_DIR;
  o.dataDir = dataDir.string();
  uint64_t hash = 0;
  {
    Session session(o);
    Autopilot pilot;
    TickHooks hooks;
    hooks.before = [&pilot] { pilot.Step(); };
    TickFixedFrames(session.GetEngine(), 1200, hooks);

    const GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->Squad() && gm->Horde());
    StateHash h;
    h.Add(gm->Squad()->MoveDist());
    h.Add(static_cast<int64_t>(gm->Horde()->TotalKill()));
    h.Add(static_cast<int64_t>(gm->Squad()->Total()));
    h.Add(gm->Squad()->Pos().x);
    for (const EnemyUnit* zombie : gm->Horde()->enemies) {
      h.Add(zombie->SPos().x);
      h.Add(zombie->SPos().z);
    }
    hash = h.Value();
  }
  fs::remove_all(dataDir);
  EXPECT_EQ(hash, kRecordedHash) << "run state hash: " << hash;
}

// Each headless run starts a session of its own, so the second run of a seed in one process
// knows nothing of the first: not its pools, its gate table, its soldier numbers or its clock.
TEST(DeterminismTest, TwoRunsOfASeedInOneProcessReportTheSame) {
  namespace fs = std::filesystem;
  const fs::path base = fs::temp_directory_path() / ("rearguard-twice-" + std::to_string(getpid()));
  std::string reports[2];
  for (int i = 0; i < 2; ++i) {
    const fs::path dataDir = base / std::to_string(i);
    fs::remove_all(dataDir);
    Options o;
    o.headless = true;
    o.seed = 77;
    o.scene = "game";
    o.mode = GameMode::Endless;
    o.autopilot = true;
    o.frames = 900;
    o.assetsDir = REARGUARD_ASSETS_DIR;
    o.dataDir = dataDir.string();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunHeadless(o), 0);
    reports[i] = ::testing::internal::GetCapturedStdout();
  }
  fs::remove_all(base);
  EXPECT_NE(reports[0].find("\"frames\":900"), std::string::npos) << reports[0];
  EXPECT_EQ(reports[0], reports[1]);
}

}  // namespace
}  // namespace Ostrel::Kv::App
