#include "platform/backend/sdl/frame_pacer.h"

namespace Ostrel::Platform::Backend {

void FramePacer::Presented() {
  // Long enough for any frame a GPU could reasonably take; a wait that runs out just lets the
  // frame go on, as without a pacer.
  constexpr GLuint64 kPatienceNs = 1'000'000'000;
  marks_[next_] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  next_ = (next_ + 1) % marks_.size();
  GLsync& oldest = marks_[next_];
  if (!oldest) return;
  glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kPatienceNs);
  glDeleteSync(oldest);
  oldest = nullptr;
}

void FramePacer::Release() {
  for (GLsync& mark : marks_) {
    if (mark) glDeleteSync(mark);
    mark = nullptr;
  }
  next_ = 0;
}

}  // namespace Ostrel::Platform::Backend
