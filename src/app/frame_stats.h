// `--stats`: once a second, one line on stdout about the frames of that second:
//   stats: fps 60 draws 14 world 12 instances 1840 triangles 402616 cpu 3.12 ms avg 5.70 ms max
//   prep 0.41 ms
// draws (all of them, then those of the 3D world alone, without the canvases over it),
// instances and triangles are per-frame averages of what the renderer submitted; cpu is
// the main thread's time from a frame's start to the end of its draw calls (events, game tick,
// render), without the wait for the display and the frame-rate cap; prep is the average CPU time
// of preparing the frame's drawing (posing live bodies, collecting instances and quads), without
// the GL driver.
#pragma once

#include <iosfwd>

namespace Ostrel::Kv::App {

struct FrameSample {
  int drawCalls = 0;
  int worldDrawCalls = 0;
  int instances = 0;
  int triangles = 0;
  double cpuSeconds = 0.0;
  double prepareSeconds = 0.0;
};

class FrameStats {
 public:
  explicit FrameStats(std::ostream& out) : out_(out) {}

  // A frame that ended at `now` (seconds on a steady clock). The first frame opens a one-second
  // window; the first frame at or past its end prints the window's line and opens the next.
  void Add(const FrameSample& frame, double now);

 private:
  struct Window {
    double start = 0.0;
    int frames = 0;
    double drawCalls = 0.0;
    double worldDrawCalls = 0.0;
    double instances = 0.0;
    double triangles = 0.0;
    double cpuTotal = 0.0;
    double cpuMax = 0.0;
    double prepareTotal = 0.0;
  };

  void Print() const;

  std::ostream& out_;
  Window window_;
};

}  // namespace Ostrel::Kv::App
