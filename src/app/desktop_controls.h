// Keyboard and game-controller play, turned into what fingers do, so the game's own rules hold
// unchanged. While a steering key, the d-pad or the left stick points one way, a finger of the
// controls rests on a free row of the screen (steer_row.h) at that side's edge: the squad slides
// that way at its own speed and stops where it is once the finger lifts. The controller's A, B,
// X and Y buttons tap the HUD's grenade, health kit, wall-phasing and mine-walker buttons with a
// second finger, pressed one frame and released the next. Start pauses like Esc; the window's
// event translation (window_events.h) sends that one straight to the game.
//
// Call Step() once per frame before Input::BeginFrame, after feeding the frame's presses.
#pragma once

#include <bitset>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

#include "platform/backend/backend.h"

namespace Ostrel::Platform {
class Scene;
}

namespace Ostrel::Kv::App {

// Every key and button the controls read; the backend names them. Each is held or not; several
// may steer the same way.
using Platform::Backend::ControlInput;
using Platform::Backend::kControlInputCount;

// The keys by their names, as SDL names the scancodes: "A", "D", "Left", "Right".
std::optional<ControlInput> ControlKeyNamed(std::string_view name);

class DesktopControls {
 public:
  // Finger ids of their own, apart from the mouse's, the touch screen's and the autopilot's.
  static constexpr int kSteerFinger = 11;
  static constexpr int kTapFinger = 12;
  // The stick steers once pushed this far to one side.
  static constexpr float kStickDeadZone = 0.35f;

  void Set(ControlInput input, bool down);
  // The left stick's sideways position, -1 (left) to 1 (right).
  void SetStick(float x) { stickX_ = x; }
  // A controller was unplugged: its stick and buttons no longer hold anything.
  void ReleaseController();
  // Feeds this frame's finger events; scene is the one the previous frame left.
  void Step(const Platform::Scene* scene);

 private:
  bool Held(ControlInput input) const { return held_.test(static_cast<size_t>(input)); }
  int SteerDirection() const;
  void Steer(int direction);
  void Tap(const Platform::Scene* scene);

  std::bitset<kControlInputCount> held_;
  float stickX_ = 0.0f;
  std::optional<ControlInput> pendingTap_;  // an item button pressed since the last Step
  bool steerDown_ = false;
  glm::vec2 steerAt_{0.0f};
  bool tapDown_ = false;
  glm::vec2 tapAt_{0.0f};
};

}  // namespace Ostrel::Kv::App
