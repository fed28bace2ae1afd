// One game in the backend's window, played a frame at a time by whoever owns the loop: the
// desktop's paced loop (window_app.h) or the browser's animation frames (app/web). A frame pumps
// the window's events into the input layer and the pause conventions (pause_requests.h), steps
// the input script, the desktop controls and the autopilot, ticks the engine on real time (fixed
// steps when a screenshot is asked for), draws into the portrait viewport (viewport_fit.h) and
// presents. With --stats it feeds frame_stats.h's line.
#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"

namespace Ostrel::Kv::App {

class WindowRun {
 public:
  // Opens the window and the renderer and starts the session; null, with exitCode set and the
  // reason on stderr, when that fails.
  static std::unique_ptr<WindowRun> Start(const Options& options, int& exitCode);
  ~WindowRun();
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  // Plays one frame; false once the run is over (the window closed, --frames are played, or the
  // screenshot could not be written).
  bool Frame();
  // Writes --dump-ui and --dump-world; returns the process exit code.
  int Finish();
  // The current scene's UI and world dumps (ui_dump.h, world_dump.h), now; "" skips one.
  void WriteDumps(const std::string& uiPath, const std::string& worldPath) const;

 private:
  struct State;
  explicit WindowRun(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace Ostrel::Kv::App
