#include "platform/backend/sdl/window_events.h"

#include <algorithm>
#include <optional>

namespace Ostrel::Platform::Backend {
namespace {

WindowAction KeyAction(const SDL_KeyboardEvent& key) {
  if (key.repeat) return WindowAction::None;
  switch (key.keysym.sym) {
    case SDLK_F11:
      return WindowAction::ToggleFullscreen;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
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
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowAction::LeaveForeground;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      return WindowAction::ReturnToForeground;
    default:
      return WindowAction::None;
  }
}

std::optional<ControlInput> KeyAt(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_A:
      return ControlInput::KeyA;
    case SDL_SCANCODE_D:
      return ControlInput::KeyD;
    case SDL_SCANCODE_LEFT:
      return ControlInput::KeyLeft;
    case SDL_SCANCODE_RIGHT:
      return ControlInput::KeyRight;
    default:
      return std::nullopt;
  }
}

std::optional<ControlInput> PadButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return ControlInput::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return ControlInput::PadRight;
    case SDL_CONTROLLER_BUTTON_A:
      return ControlInput::PadA;
    case SDL_CONTROLLER_BUTTON_B:
      return ControlInput::PadB;
    case SDL_CONTROLLER_BUTTON_X:
      return ControlInput::PadX;
    case SDL_CONTROLLER_BUTTON_Y:
      return ControlInput::PadY;
    default:
      return std::nullopt;
  }
}

}  // namespace

ControlEvent ControlOf(const SDL_Event& event) {
  ControlEvent c;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return c;
      // Scancodes name the key's place, so A and D sit under the same fingers on any layout.
      const std::optional<ControlInput> key = KeyAt(event.key.keysym.scancode);
      if (!key) return c;
      c = {ControlEvent::Kind::Input, *key, event.type == SDL_KEYDOWN};
      return c;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const std::optional<ControlInput> button = PadButton(event.cbutton.button);
      if (!button) return c;
      c = {ControlEvent::Kind::Input, *button, event.type == SDL_CONTROLLERBUTTONDOWN};
      return c;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return c;
      c.kind = ControlEvent::Kind::Stick;
      c.stickX = std::max(-1.0f, static_cast<float>(event.caxis.value) / 32767.0f);
      return c;
    case SDL_CONTROLLERDEVICEREMOVED:
      c.kind = ControlEvent::Kind::ControllerGone;
      return c;
    default:
      return c;
  }
}

WindowAction ActionOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return WindowAction::Quit;
    case SDL_KEYDOWN:
      return KeyAction(event.key);
    case SDL_CONTROLLERBUTTONDOWN:
      return event.cbutton.button == SDL_CONTROLLER_BUTTON_START ? WindowAction::Back
                                                                 : WindowAction::None;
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
