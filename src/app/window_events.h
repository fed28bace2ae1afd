// The window's own conventions, read from SDL events: F11 and Alt+Enter toggle fullscreen, Esc
// and the phone's back key ask for the pause, focus and background changes tell the game it
// left or regained the foreground, size and display changes ask for a new viewport; a game
// controller's Start asks for the pause too. Pointer events are not actions; the window app
// feeds them to the input layer itself, and the keys and buttons that play to the desktop
// controls (desktop_controls.h).
#pragma once

#include <SDL.h>

#include <optional>

#include "app/desktop_controls.h"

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

// A key (by its place on the keyboard) or controller button of the desktop controls.
struct ControlEvent {
  ControlInput input = ControlInput::KeyA;
  bool down = false;
};
std::optional<ControlEvent> ControlEventOf(const SDL_Event& event);
// The left stick's new sideways position, -1 to 1, when the event moved it.
std::optional<float> StickXOf(const SDL_Event& event);

}  // namespace Ostrel::Kv::App
