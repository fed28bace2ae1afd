// The desktop run: the backend's window, high-DPI aware and resizable, played frame after frame
// (window_run.h), each frame starting at most Time::TargetFrameRate() (60 when unset) times a
// second; the wait between frames sleeps. F11 or Alt+Enter toggles fullscreen.
#pragma once

#include "app/command_line.h"

namespace Ostrel::Kv::App {

// Opens the window, starts a session and runs it until the window closes (or --frames runs
// out); returns the process exit code.
int RunWindow(const Options& options);

}  // namespace Ostrel::Kv::App
