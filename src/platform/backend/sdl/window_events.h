// The window's own conventions, read from SDL events: F11 and Alt+Enter toggle fullscreen, Esc
// and the phone's back key ask for the pause, focus and background changes tell the game it
// left or regained the foreground, size and display changes ask for a new viewport; a game
// controller's Start asks for the pause too. Pointer events are not actions; the backend turns
// them into pointer events itself, and the keys and buttons of the desktop controls into
// control events.
#pragma once

#include <SDL.h>

#include "platform/backend/backend.h"

namespace Ostrel::Platform::Backend {

WindowAction ActionOf(const SDL_Event& event);

// The key, controller button or left-stick change the event brings; kind None for any other.
ControlEvent ControlOf(const SDL_Event& event);

}  // namespace Ostrel::Platform::Backend
