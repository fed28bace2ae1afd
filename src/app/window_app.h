// The desktop (and phone) run: the backend's window with an OpenGL ES 3.0 context, high-DPI
// aware and resizable; the game keeps its portrait shape inside it (viewport_fit.h). Each frame
// pumps the window's events into the input layer and the pause conventions (pause_requests.h),
// ticks the engine on real time, presents with vsync where the driver has it, and sleeps so
// frames start at most Time::TargetFrameRate() (60 when unset) times a second. F11 or
// Alt+Enter toggles fullscreen. With --stats it prints frame_stats.h's line.
#pragma once

#include "app/command_line.h"

namespace Ostrel::Kv::App {

// Opens the window, starts a session and runs it until the window closes (or --frames runs
// out); returns the process exit code.
int RunWindow(const Options& options);

}  // namespace Ostrel::Kv::App
