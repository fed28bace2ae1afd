/*
 * Starts SDL video, then makes a hidden window and its context, stopping at the first step that
 * fails so that Ok() reports false.
 */
#include "support/gl_context.h"

namespace Ostrel::Testing {

GlContext::GlContext(int side) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  // SDL reads these attributes when it creates the window, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow("test", 0, 0, side, side, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_) context_ = SDL_GL_CreateContext(window_);
}

GlContext::~GlContext() {
  if (context_) SDL_GL_DeleteContext(context_);
}

}  // namespace Ostrel::Testing
