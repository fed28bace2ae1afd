/*
 * Translates single SDL events into window actions, control presses and stick positions. The three
 * public functions keep no state and read the event independently, so a caller can offer the same
 * event to each; None or nullopt means it holds nothing for that function. ActionOf passes key
 * presses to KeyAction and window events to WindowChange, while ControlEventOf looks up controller
 * buttons through PadButton.
 */
#include "app/window_events.h"

#include <algorithm>

namespace Ostrel::Kv::App {
namespace {

WindowAction KeyAction(const SDL_KeyboardEvent& key) {
  // A held key sends repeats; dropping them makes a long press of F11 toggle once instead of back
  // and forth.
  if (key.repeat) return WindowAction::None;
  // Matches the key's symbol, which follows the keyboard layout, whereas ControlEventOf matches
  // its place.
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
    // Minimising a window can raise both events, so the same action may come twice in a row.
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

std::optional<ControlEvent> ControlEventOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A repeat changes nothing: the press was already reported and holds until the key-up.
      if (event.key.repeat) return std::nullopt;
      // Scancodes name the key's place, so A and D sit under the same fingers on any layout.
      const std::optional<ControlInput> key =
          ControlKeyNamed(SDL_GetScancodeName(event.key.keysym.scancode));
      if (!key) return std::nullopt;
      return ControlEvent{*key, event.type == SDL_KEYDOWN};
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // Buttons without a control yield nothing here, Start among them, which ActionOf turns into
      // Back.
      const std::optional<ControlInput> button = PadButton(event.cbutton.button);
      if (!button) return std::nullopt;
      return ControlEvent{*button, event.type == SDL_CONTROLLERBUTTONDOWN};
    }
    default:
      return std::nullopt;
  }
}

std::optional<float> StickXOf(const SDL_Event& event) {
  if (event.type != SDL_CONTROLLERAXISMOTION || event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX)
    return std::nullopt;
  // SDL's axis runs from -32768 to 32767, so the far left would come out near -1.00003 without the
  // clamp; the far right is exactly 1.
  return std::max(-1.0f, static_cast<float>(event.caxis.value) / 32767.0f);
}

WindowAction ActionOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return WindowAction::Quit;
    // Only the press acts; SDL_KEYUP falls to the default, so one stroke gives at most one action.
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

}  // namespace Ostrel::Kv::App
