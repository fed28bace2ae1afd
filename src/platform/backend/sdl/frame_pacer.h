// Holds the CPU at most a couple of frames ahead of the GPU. A driver that does not hold back a
// swap (a software rasterizer, an offscreen surface, vsync refused) otherwise lets submitted
// frames queue up until some buffer update has to wait for the whole queue: a stall of a second
// or more, and all the while the picture on screen lags the finger by as much.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

namespace Ostrel::Platform::Backend {

class FramePacer {
 public:
  // Frames the GPU may still be drawing when the CPU starts on the next one.
  static constexpr std::size_t kFramesAhead = 2;

  // After a frame's swap, with its context current: marks the frame, then waits until no more
  // than kFramesAhead marked frames are unfinished.
  void Presented();
  // Drops the marks, while the context they belong to is still current.
  void Release();

 private:
  std::array<GLsync, kFramesAhead + 1> marks_{};  // a ring, oldest at next_
  std::size_t next_ = 0;
};

}  // namespace Ostrel::Platform::Backend
