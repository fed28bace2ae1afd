/*
 * Warms up and meters a Limit::HordeLimit, writes the outcome as one JSON line, and divides one
 * such line's figures by another's. MeasureLimit drives a TickMeter in Start, Tick, Stop order
 * until the meter has enough samples. CompareLines works on the text alone, so it needs neither
 * run to be alive.
 */
#include "app/stress_bench.h"

#include <nlohmann/json.hpp>

#include "app/bench_runner.h"
#include "app/callgrind_probe.h"
#include "app/headless_runner.h"
#include "app/tick_meter.h"
#include "horde_limit.h"

namespace Ostrel::Kv::App {

int BenchMeasuredTicks() {
  return Callgrind::Active() ? kBenchMeasuredTicks / 6 : kBenchMeasuredTicks;
}

std::string MeasureLimit(int horde, int squad) {
  Limit::HordeLimit limit(horde, squad, kBenchSeed);
  for (int t = 0; t < kBenchWarmupTicks; ++t) limit.Tick(kHeadlessFrameDelta);
  TickMeter meter(BenchMeasuredTicks());
  double zombies = 0.0;
  double bullets = 0.0;
  while (!meter.Done()) {
    meter.Start();
    limit.Tick(kHeadlessFrameDelta);
    meter.Stop();
    // Read after Stop, so gathering these counts stays out of the measured tick.
    zombies += limit.Zombies();
    bullets += limit.Bullets();
  }
  const double n = static_cast<double>(meter.Measured());
  std::string line = "{\"program\":\"limit\",\"ticks\":" + std::to_string(meter.Measured());
  AppendJsonNumber(line, "zombies_avg", zombies / n, 1);
  AppendJsonNumber(line, "soldiers_avg", limit.Soldiers(), 1);
  AppendJsonNumber(line, "projectiles_avg", bullets / n, 1);
  meter.AppendFields(line);
  return line + "}";
}

std::string CompareLines(const std::string& game, const std::string& limit) {
  const auto a = nlohmann::json::parse(game);
  const auto b = nlohmann::json::parse(limit);
  std::string line = "{";
  for (const char* key : {"tick_us_p50", "tick_us_p99", "instructions_per_tick"}) {
    // A figure missing from either line, or a limit figure of zero or less, is skipped instead of
    // divided by; 3.0 against 2.0 gives 1.50.
    if (!a.contains(key) || !b.contains(key) || b[key].get<double>() <= 0.0) continue;
    AppendJsonNumber(line, (std::string("ratio_") + key).c_str(),
                     a[key].get<double>() / b[key].get<double>(), 2);
  }
  return line + "}";
}

}  // namespace Ostrel::Kv::App
