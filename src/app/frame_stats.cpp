/*
 * Sums the frames of a window of at least one second, then writes their averages as one line. Add
 * closes the old window before it counts the new frame, so Print sees finished sums.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace Ostrel::Kv::App {

void FrameStats::Add(const FrameSample& frame, double now) {
  if (window_.frames == 0) {
    window_.start = now;
  } else if (now - window_.start >= 1.0) {
    Print();
    // The closing frame counts towards the new window: with start 10.0, a frame at 11.02 prints,
    // then opens a window at 11.02.
    window_ = {now};
  }
  Window& w = window_;
  ++w.frames;
  w.drawCalls += frame.drawCalls;
  w.worldDrawCalls += frame.worldDrawCalls;
  w.instances += frame.instances;
  w.triangles += frame.triangles;
  w.cpuTotal += frame.cpuSeconds;
  w.cpuMax = std::max(w.cpuMax, frame.cpuSeconds);
  w.prepareTotal += frame.prepareSeconds;
}

// Formatted into a fixed buffer: one line a second, nothing allocated per frame.
void FrameStats::Print() const {
  const Window& w = window_;
  // At least 1 here, because Add prints only a window that holds a frame.
  const double n = w.frames;
  char line[208];
  std::snprintf(line, sizeof line,
                "stats: fps %d draws %ld world %ld instances %ld triangles %ld cpu %.2f ms avg "
                "%.2f ms max prep %.2f ms\n",
                w.frames, std::lrint(w.drawCalls / n), std::lrint(w.worldDrawCalls / n),
                std::lrint(w.instances / n), std::lrint(w.triangles / n), w.cpuTotal / n * 1000.0,
                w.cpuMax * 1000.0, w.prepareTotal / n * 1000.0);
  out_ << line << std::flush;
}

}  // namespace Ostrel::Kv::App
