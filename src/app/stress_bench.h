// The stress benchmark's second half: the plain structure-of-arrays horde (bench/limit/) run for
// the same horde and squad and measured the same way, and the comparison of the two lines.
#pragma once

#include <string>

namespace Ostrel::Kv::App {

inline constexpr int kStressSquad = 30;

// Ticks measured per benchmark: fewer under callgrind, which runs some fifty times slower; the
// instruction count per tick settles long before.
int BenchMeasuredTicks();

// Warms the limit program up like the game and measures it; one JSON line
// {"program":"limit","ticks":..,"zombies_avg":..,"soldiers_avg":..,"projectiles_avg":..,
//  "tick_us_p50":..,"tick_us_p99":..,"allocs_per_tick":..[,"instructions_per_tick":..]}.
std::string MeasureLimit(int horde, int squad);

// {"ratio_tick_us_p50":game/limit,...} for every figure both lines carry of p50, p99 and
// instructions per tick.
std::string CompareLines(const std::string& game, const std::string& limit);

}  // namespace Ostrel::Kv::App
