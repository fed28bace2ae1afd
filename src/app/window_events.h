// The window's own conventions, read from SDL events: F11 and Alt+Enter toggle fullscreen, Esc
// and the phone's back key ask for the pause, focus and background changes tell the game it
// left or regained the foreground, size and display changes ask for a new viewport. Pointer
// events are not actions; the window app feeds them to the input layer itself.
#pragma once

#include <SDL.h>

namespace Ostrel::Kv::App {

enum class WindowAction {
  None,
  Quit,
  Resize,
  ToggleFullscreen,
  Back,
  LeaveForeground,
  ReturnToForeground,
};

WindowAction ActionOf(const SDL_Event& event);

}  // namespace Ostrel::Kv::App
