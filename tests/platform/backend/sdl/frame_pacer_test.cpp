#include "platform/backend/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/gl_context.h"

namespace Ostrel::Platform::Backend {
namespace {

// Frames issued as fast as the CPU can, each a heap of clears: once a frame is presented, every
// frame more than the bound behind it has finished, so the queue never grows past the bound;
// and the pacer can be dropped and used again.
TEST(FramePacerTest, NoFrameMoreThanTheBoundBehindIsLeftUnfinished) {
  static Testing::GlContext gl(64);
  if (!gl.Ok()) GTEST_SKIP() << "no GLES 3 context: " << SDL_GetError();
  FramePacer pacer;
  for (int round = 0; round < 2; ++round) {
    std::deque<GLsync> ends;  // our own mark at the end of each frame not yet known finished
    for (int frame = 0; frame < 8; ++frame) {
      for (int i = 0; i < 64; ++i) {
        glClearColor(static_cast<float>(i % 2), 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
      }
      ends.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
      pacer.Presented();
      if (ends.size() <= FramePacer::kFramesAhead) continue;
      EXPECT_EQ(glClientWaitSync(ends.front(), 0, 0), static_cast<GLenum>(GL_ALREADY_SIGNALED))
          << "round " << round << ", frame " << frame;
      glDeleteSync(ends.front());
      ends.pop_front();
    }
    for (GLsync end : ends) glDeleteSync(end);
    pacer.Release();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

}  // namespace
}  // namespace Ostrel::Platform::Backend
