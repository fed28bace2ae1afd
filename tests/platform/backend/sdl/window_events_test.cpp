#include "platform/backend/sdl/window_events.h"

#include <gtest/gtest.h>

#include <optional>

namespace Ostrel::Platform::Backend {
namespace {

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Scan(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Pad(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

SDL_Event Axis(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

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
      {"controller Start", Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
       WindowAction::Back},
      {"controller A", Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), WindowAction::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ActionOf(c.event), c.action);
  }
}

TEST(WindowEventsTest, SteeringKeysAndControllerButtonsGoToTheControls) {
  struct Case {
    const char* what;
    SDL_Event event;
    std::optional<ControlInput> input;
    bool down;
  };
  const Case cases[] = {
      {"A", Scan(SDL_KEYDOWN, SDL_SCANCODE_A), ControlInput::KeyA, true},
      {"D up", Scan(SDL_KEYUP, SDL_SCANCODE_D), ControlInput::KeyD, false},
      {"Left", Scan(SDL_KEYDOWN, SDL_SCANCODE_LEFT), ControlInput::KeyLeft, true},
      {"Right up", Scan(SDL_KEYUP, SDL_SCANCODE_RIGHT), ControlInput::KeyRight, false},
      {"held D repeating", Scan(SDL_KEYDOWN, SDL_SCANCODE_D, 1), std::nullopt, false},
      {"W", Scan(SDL_KEYDOWN, SDL_SCANCODE_W), std::nullopt, false},
      {"Esc", Scan(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), std::nullopt, false},
      {"d-pad left", Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
       ControlInput::PadLeft, true},
      {"d-pad right up", Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
       ControlInput::PadRight, false},
      {"A button", Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), ControlInput::PadA,
       true},
      {"B button", Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), ControlInput::PadB,
       true},
      {"X button", Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X), ControlInput::PadX,
       true},
      {"Y button", Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_Y), ControlInput::PadY, false},
      {"Start", Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START), std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ControlEvent e = ControlOf(c.event);
    ASSERT_EQ(e.kind == ControlEvent::Kind::Input, c.input.has_value());
    if (!c.input) continue;
    EXPECT_EQ(e.input, *c.input);
    EXPECT_EQ(e.down, c.down);
  }
}

TEST(WindowEventsTest, OnlyTheLeftStickSidewaysSteers) {
  const auto stick = [](SDL_GameControllerAxis axis, Sint16 value) {
    const ControlEvent e = ControlOf(Axis(axis, value));
    return e.kind == ControlEvent::Kind::Stick ? std::optional<float>(e.stickX) : std::nullopt;
  };
  EXPECT_FLOAT_EQ(*stick(SDL_CONTROLLER_AXIS_LEFTX, 32767), 1.0f);
  EXPECT_FLOAT_EQ(*stick(SDL_CONTROLLER_AXIS_LEFTX, -32768), -1.0f);
  EXPECT_FLOAT_EQ(*stick(SDL_CONTROLLER_AXIS_LEFTX, 0), 0.0f);
  EXPECT_FALSE(stick(SDL_CONTROLLER_AXIS_LEFTY, 32767));
  EXPECT_FALSE(stick(SDL_CONTROLLER_AXIS_RIGHTX, 32767));
}

TEST(WindowEventsTest, AnUnpluggedControllerLetsGo) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  EXPECT_EQ(ControlOf(e).kind, ControlEvent::Kind::ControllerGone);
}

}  // namespace
}  // namespace Ostrel::Platform::Backend
