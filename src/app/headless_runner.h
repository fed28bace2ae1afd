// The headless run: no window and no audio device; the engine ticks on a simulated clock of
// fixed 1/60 s frames as fast as it can, so a run with the same seed replays exactly.
#pragma once

#include <cstdint>
#include <functional>

#include "app/command_line.h"
#include "platform/core/engine.h"

namespace Ostrel::Kv::App {

inline constexpr float kHeadlessFrameDelta = 1.0f / 60.0f;

// What a run does around each tick: `before` feeds input (it runs before the frame's input
// snapshot), `after` looks at the game and returns false to end the run.
struct TickHooks {
  std::function<void()> before;
  std::function<bool()> after;
};

// Ticks `frames` fixed frames (0: until SIGINT / SIGTERM, or until `after` says stop); a signal
// also ends a bounded run. Returns the number of frames ticked.
int64_t TickFixedFrames(Platform::Engine& engine, int64_t frames, const TickHooks& hooks = {});

// Starts a session from the options and runs it; returns the process exit code. A run of the
// game scene ends when it is decided and frozen (or at --frames / --max-seconds) and prints its
// report line (run_report.h) on stdout. With an input script the program instead runs until the
// script is done (plus a few frames) and prints no report; a failed script step throws
// InputScriptError. --dump-ui writes the last scene's UI at the end.
int RunHeadless(const Options& options);

}  // namespace Ostrel::Kv::App
