// The desktop run: an SDL2 window with an OpenGL ES 3.0 context. Each frame pumps the window's
// events into the input layer, ticks the engine on real time, presents, and waits so frames
// start at most Time::TargetFrameRate() (60 when unset) times a second. F11 toggles fullscreen.
#pragma once

#include "app/command_line.h"

namespace Ostrel::Kv::App {

// Opens the window, starts a session and runs it until the window closes (or --frames runs
// out); returns the process exit code.
int RunWindow(const Options& options);

}  // namespace Ostrel::Kv::App
