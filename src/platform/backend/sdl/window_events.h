// The window's own conventions, read from SDL events: F11 and Alt+Enter toggle fullscreen, Esc
// and the phone's back key ask for the pause, focus and background changes tell the game it
// left or regained the foreground, size and display changes ask for a new viewport. Pointer
// events are not actions; the backend turns them into pointer events itself.
#pragma once

#include <SDL.h>

#include "platform/backend/backend.h"

namespace Ostrel::Platform::Backend {

WindowAction ActionOf(const SDL_Event& event);

}  // namespace Ostrel::Platform::Backend
