#include "app/bench_runner.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/alloc_counter.h"
#include "app/autopilot.h"
#include "app/bootstrap.h"
#include "app/headless_runner.h"
#include "horde/main_group.h"
#include "run/game_manager.h"
#include "squad/user_group.h"

namespace Ostrel::Kv::App {
namespace {

int64_t ThreadCpuNanos() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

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
      : path_(std::filesystem::temp_directory_path() /
              ("rearguard-bench-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

struct Sums {
  double zombies = 0.0;
  double soldiers = 0.0;
  double projectiles = 0.0;
};

void AppendField(std::string& out, const char* key, double value, int decimals) {
  char buf[64];
  const auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  out += out.size() > 1 ? ",\"" : "\"";
  out += key;
  out += "\":";
  out.append(buf, ec == std::errc() ? end : buf);
}

// The p-th fraction of the samples (nearest rank); reorders them.
double Percentile(std::vector<int64_t>& samples, double p) {
  const size_t rank =
      std::min(samples.size() - 1, static_cast<size_t>(std::ceil(p * samples.size())) - 1);
  std::nth_element(samples.begin(), samples.begin() + rank, samples.end());
  return static_cast<double>(samples[rank]) / 1000.0;
}

}  // namespace

int RunBench(const Options& options, std::ostream& out) {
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

  Session session(o);
  Platform::Engine& engine = session.GetEngine();
  const int gameScene = engine.CurrentIndex();
  Autopilot pilot;
  std::vector<int64_t> tickNanos;
  tickNanos.reserve(kBenchMeasuredTicks);
  Sums sums;
  int64_t tick = 0;
  int64_t measuredFrom = kBenchWarmupTicks;
  int restarts = 0;
  int64_t started = 0;
  int64_t allocsBefore = 0;
  int64_t allocs = AllocCounter::Count() < 0 ? -1 : 0;

  TickHooks hooks;
  hooks.before = [&] {
    pilot.Step();
    allocsBefore = AllocCounter::Count();
    started = ThreadCpuNanos();
  };
  hooks.after = [&] {
    const int64_t spent = ThreadCpuNanos() - started;
    const GameManager* gm = GameManager::Instance();
    if (tick >= measuredFrom) {
      tickNanos.push_back(spent);
      if (allocs >= 0) allocs += AllocCounter::Count() - allocsBefore;
      if (gm && gm->Horde() && gm->Squad()) {
        sums.zombies += static_cast<double>(gm->Horde()->enemies.size());
        sums.soldiers += gm->Squad()->Total();
        sums.projectiles += static_cast<double>(gm->Projectiles().size());
      }
    }
    ++tick;
    if (gm && gm->HasStopped()) {
      engine.OpenScene(gameScene);
      pilot.Reset();
      ++restarts;
      measuredFrom = std::max(measuredFrom, tick + kBenchWarmupTicks);
    }
    return tickNanos.size() < static_cast<size_t>(kBenchMeasuredTicks);
  };
  TickFixedFrames(engine, 0, hooks);
  if (tickNanos.empty()) return 1;

  const double n = static_cast<double>(tickNanos.size());
  std::string line = "{";
  line += "\"ticks\":" + std::to_string(tickNanos.size());
  AppendField(line, "zombies_avg", sums.zombies / n, 1);
  AppendField(line, "soldiers_avg", sums.soldiers / n, 1);
  AppendField(line, "projectiles_avg", sums.projectiles / n, 1);
  AppendField(line, "tick_us_p50", Percentile(tickNanos, 0.50), 1);
  AppendField(line, "tick_us_p99", Percentile(tickNanos, 0.99), 1);
  AppendField(line, "allocs_per_tick", allocs < 0 ? -1.0 : static_cast<double>(allocs) / n, 2);
  line += ",\"restarts\":" + std::to_string(restarts);
  line += ",\"rss_kb\":" + std::to_string(ResidentKb()) + "}";
  out << line << '\n' << std::flush;
  return 0;
}

}  // namespace Ostrel::Kv::App
