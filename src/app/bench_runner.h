// `rearguard --bench`: a fixed-seed Endless run played by the autopilot on the headless 1/60 s
// clock. After 600 warm-up ticks it measures 3600 ticks: the thread CPU time of each frame, the
// allocations, and the average numbers of zombies, soldiers and projectiles; it prints them as
// one JSON line. A run that ends early is replaced by a fresh game scene; the reload and the new
// scene's start-up ticks are not measured, and the bench ticks on until 3600 ticks are measured.
// The save data go to a throw-away folder unless --data-dir names one.
#pragma once

#include <iosfwd>

#include "app/command_line.h"

namespace Ostrel::Kv::App {

// Unmeasured ticks at the start of each run, the first and every restart after a lost one: a
// fresh scene fills its pools and lists as its objects first come into play.
inline constexpr int kBenchWarmupTicks = 600;
inline constexpr int kBenchMeasuredTicks = 3600;
inline constexpr uint32_t kBenchSeed = 1;

// Returns the process exit code.
int RunBench(const Options& options, std::ostream& out);

}  // namespace Ostrel::Kv::App
