// A small hidden window with a GLES 3 context, on SDL's offscreen driver unless the caller
// picked another. Making a context is the slow part, so suites share one.
#pragma once

#include <SDL.h>

namespace Ostrel::Testing {

class GlContext {
 public:
  explicit GlContext(int side);
  // The window and video stay up until exit: closing them unloads the GL driver, whose own
  // allocations the leak checker would then count against us.
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  bool Ok() const { return context_ != nullptr; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace Ostrel::Testing
