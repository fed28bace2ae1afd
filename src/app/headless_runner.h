// The headless run: no window and no audio device; the engine ticks on a simulated clock of
// fixed 1/60 s frames as fast as it can, so a run with the same seed replays exactly.
#pragma once

#include <cstdint>

#include "app/command_line.h"
#include "platform/engine.h"

namespace Ostrel::Kv::App {

inline constexpr float kHeadlessFrameDelta = 1.0f / 60.0f;

// Ticks `frames` fixed frames (0: until SIGINT / SIGTERM); a signal also ends a bounded run.
void TickFixedFrames(Platform::Engine& engine, int64_t frames);

// Starts a session from the options and runs it; returns the process exit code.
int RunHeadless(const Options& options);

}  // namespace Ostrel::Kv::App
