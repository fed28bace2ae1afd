/*
 * Checks how ActionOf turns a single SDL event into a WindowAction, using hand-built events so
 * that no window or event queue is needed. Small builders make the events, and one table pairs
 * each with the action expected. The rows expecting None pin down near misses, such as Enter
 * without Alt, that must do nothing.
 */
#include "platform/backend/sdl/window_events.h"

#include <gtest/gtest.h>

namespace Ostrel::Platform::Backend {
namespace {

// The defaults give a fresh press without modifiers. SDL sets repeat to non-zero on the presses a
// held key generates, which is how holding differs from pressing.
SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// Window changes share one event type and differ by the id in window.event, which SDL stores as a
// Uint8, hence the cast.
SDL_Event Window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

SDL_Event Of(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST(WindowEventsTest, KeysAndWindowChangesMapToTheirActions) {
  struct Case {
    const char* what;
    SDL_Event event;
    WindowAction action;
  };
  const Case cases[] = {
      {"F11", Key(SDLK_F11), WindowAction::ToggleFullscreen},
      {"Alt+Enter", Key(SDLK_RETURN, KMOD_LALT), WindowAction::ToggleFullscreen},
      {"right Alt+keypad Enter", Key(SDLK_KP_ENTER, KMOD_RALT), WindowAction::ToggleFullscreen},
      {"Enter alone", Key(SDLK_RETURN), WindowAction::None},
      {"held F11 repeating", Key(SDLK_F11, KMOD_NONE, 1), WindowAction::None},
      {"Esc", Key(SDLK_ESCAPE), WindowAction::Back},
      {"held Esc repeating", Key(SDLK_ESCAPE, KMOD_NONE, 1), WindowAction::None},
      {"phone back key", Key(SDLK_AC_BACK), WindowAction::Back},
      {"another key", Key(SDLK_a), WindowAction::None},
      {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), WindowAction::LeaveForeground},
      {"minimised", Window(SDL_WINDOWEVENT_MINIMIZED), WindowAction::LeaveForeground},
      {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), WindowAction::ReturnToForeground},
      {"restored", Window(SDL_WINDOWEVENT_RESTORED), WindowAction::ReturnToForeground},
      {"size changed", Window(SDL_WINDOWEVENT_SIZE_CHANGED), WindowAction::Resize},
      {"other display", Window(SDL_WINDOWEVENT_DISPLAY_CHANGED), WindowAction::Resize},
      {"moved", Window(SDL_WINDOWEVENT_MOVED), WindowAction::None},
      {"app to background", Of(SDL_APP_WILLENTERBACKGROUND), WindowAction::LeaveForeground},
      {"app to foreground", Of(SDL_APP_DIDENTERFOREGROUND), WindowAction::ReturnToForeground},
      {"quit", Of(SDL_QUIT), WindowAction::Quit},
      {"mouse press", Of(SDL_MOUSEBUTTONDOWN), WindowAction::None},
  };
  for (const Case& c : cases) {
    // The rows share one EXPECT_EQ, so the trace adds the row's name to a failure; the loop still
    // goes on to the remaining rows.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ActionOf(c.event), c.action);
  }
}

}  // namespace
}  // namespace Ostrel::Platform::Backend
