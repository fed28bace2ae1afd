/*
 * Plays one Endless run through a headless session and adds up timings and object counts over the
 * measured ticks only. Two hooks around every frame do the work: `before` lets the autopilot act
 * and starts the meter, `after` stops it, takes the counts, tops up the squad and reopens the
 * scene when a run has stopped. Both hooks compare the same `tick` with `measuredFrom`, so starts
 * and stops stay paired. The stress scenario also holds the horde and squad sizes and prints a
 * second line with a limit and a third comparing the two.
 */
#include "app/bench_runner.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "app/autopilot.h"
#include "app/bootstrap.h"
#include "app/headless_runner.h"
#include "app/stress_bench.h"
#include "app/tick_meter.h"
#include "foundation/stress_knobs.h"
#include "horde/main_group.h"
#include "platform/core/files.h"
#include "run/game_manager.h"
#include "squad/user_group.h"

namespace Ostrel::Kv::App {
namespace {

// Walks the file key by key, dropping the rest of each line, until it meets the resident set size.
// Gives -1 when that key is absent or the file cannot be opened.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = -1;
      status >> kb;
      return kb;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}

// The save data of a benchmark must not spend the player's items.
class ScratchDataDir {
 public:
  ScratchDataDir()
      : path_(Platform::Files::Join(Platform::Files::TempFolder(),
                                    "rearguard-bench-" + std::to_string(getpid()))) {
    Platform::Files::RemoveAll(path_);
    Platform::Files::MakeFolders(path_);
  }
  ~ScratchDataDir() { Platform::Files::RemoveAll(path_); }
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;
  std::string Path() const { return path_; }

 private:
  std::string path_;
};

struct Sums {
  double zombies = 0.0;
  double soldiers = 0.0;
  double projectiles = 0.0;
};

}  // namespace

int RunBench(const Options& options, std::ostream& out) {
  // Declared before the session, so the folder is removed only after the session has closed its
  // store.
  std::optional<ScratchDataDir> scratch;
  Options o = options;
  o.headless = true;
  o.scene = "game";
  o.mode = GameMode::Endless;
  o.seed = options.seed.value_or(kBenchSeed);
  if (o.dataDir.empty()) {
    scratch.emplace();
    o.dataDir = scratch->Path();
  }
  const bool stress = options.scenario == BenchScenario::Stress;
  const int squad = options.squad > 0 ? options.squad : kStressSquad;
  // The knobs are set before the session is built, so its scene starts with them in force.
  if (stress) {
    if (o.horde == 0) o.horde = MainGroup::kTotalEnemy;
    StressKnobs::holdHorde = true;
    StressKnobs::heldSquad = squad;
  }

  std::string line = "{";
  {
    Session session(o);
    Platform::Engine& engine = session.GetEngine();
    const int gameScene = engine.CurrentIndex();
    Autopilot pilot;
    TickMeter meter(BenchMeasuredTicks());
    Sums sums;
    int64_t tick = 0;
    int64_t measuredFrom = kBenchWarmupTicks;
    int restarts = 0;

    TickHooks hooks;
    hooks.before = [&] {
      pilot.Step();
      if (tick >= measuredFrom) meter.Start();
    };
    hooks.after = [&] {
      GameManager* gm = GameManager::Instance();
      // Must come before `++tick`, or the first measured tick would call Stop without a Start.
      if (tick >= measuredFrom) {
        meter.Stop();
        if (gm && gm->mainGroup && gm->userGroup) {
          sums.zombies += static_cast<double>(gm->mainGroup->enemies.size());
          sums.soldiers += gm->userGroup->Total();
          sums.projectiles += static_cast<double>(gm->projectiles.size());
        }
      }
      ++tick;
      // Runs after the meter has stopped, so replacing losses costs no measured time. With 30 held
      // and 27 left, 3 are spawned.
      if (stress && gm && gm->userGroup && gm->userGroup->Total() < squad)
        gm->userGroup->Spawn(squad - gm->userGroup->Total());
      if (gm && gm->hasStopped) {
        engine.OpenScene(gameScene);
        pilot.Reset();
        ++restarts;
        // A restart at tick 1000 moves the start of measuring to 1600, giving the new scene its
        // own warm-up.
        measuredFrom = std::max(measuredFrom, tick + kBenchWarmupTicks);
      }
      return !meter.Done();
    };
    TickFixedFrames(engine, 0, hooks);
    if (meter.Measured() == 0) return 1;

    const double n = static_cast<double>(meter.Measured());
    if (stress) line += "\"scenario\":\"stress\",";
    line += "\"ticks\":" + std::to_string(meter.Measured());
    AppendJsonNumber(line, "zombies_avg", sums.zombies / n, 1);
    AppendJsonNumber(line, "soldiers_avg", sums.soldiers / n, 1);
    AppendJsonNumber(line, "projectiles_avg", sums.projectiles / n, 1);
    meter.AppendFields(line);
    line += ",\"restarts\":" + std::to_string(restarts);
    line += ",\"rss_kb\":" + std::to_string(ResidentKb()) + "}";
  }
  StressKnobs::holdHorde = false;
  StressKnobs::heldSquad = 0;
  out << line << '\n' << std::flush;
  if (stress) {
    const std::string limit = MeasureLimit(o.horde, squad);
    out << limit << '\n' << CompareLines(line, limit) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace Ostrel::Kv::App
