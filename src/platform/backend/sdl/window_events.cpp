/*
 * Sorts one SDL event into a single window action and keeps no state between calls. ActionOf
 * chooses by event type, passes key presses to KeyAction and window events to WindowChange, and
 * answers None for what has no meaning here.
 */
#include "platform/backend/sdl/window_events.h"

namespace Ostrel::Platform::Backend {
namespace {

WindowAction KeyAction(const SDL_KeyboardEvent& key) {
  // Holding a key makes SDL repeat its key-down; without this check a held F11 would flip
  // fullscreen back and forth.
  if (key.repeat) return WindowAction::None;
  switch (key.keysym.sym) {
    case SDLK_F11:
      return WindowAction::ToggleFullscreen;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // KMOD_ALT covers both Alt keys.
      return (key.keysym.mod & KMOD_ALT) ? WindowAction::ToggleFullscreen : WindowAction::None;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return WindowAction::Back;
    default:
      return WindowAction::None;
  }
}

WindowAction WindowChange(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:  // another monitor may have another pixel density
      return WindowAction::Resize;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    // Minimizing can raise focus lost as well, so LeaveForeground may arrive twice in a row.
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowAction::LeaveForeground;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      return WindowAction::ReturnToForeground;
    default:
      return WindowAction::None;
  }
}

}  // namespace

WindowAction ActionOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return WindowAction::Quit;
    case SDL_KEYDOWN:
      return KeyAction(event.key);
    case SDL_WINDOWEVENT:
      return WindowChange(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return WindowAction::LeaveForeground;
    case SDL_APP_DIDENTERFOREGROUND:
      return WindowAction::ReturnToForeground;
    default:
      return WindowAction::None;
  }
}

}  // namespace Ostrel::Platform::Backend
