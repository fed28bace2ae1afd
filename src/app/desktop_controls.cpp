/*
 * Turns held keys and controller input into touches by two simulated fingers, one for steering and
 * one for the item buttons. Set records what is held and queues an item press; Step later turns
 * that state into finger events. The steering finger stays down as long as a direction is held,
 * while a tap spans two Steps, down and then up.
 */
#include "app/desktop_controls.h"

#include "app/steer_row.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/event_system.h"

namespace Ostrel::Kv::App {
namespace {

struct KeyName {
  std::string_view name;
  ControlInput input;
};
constexpr KeyName kKeys[] = {
    {"A", ControlInput::KeyA},
    {"D", ControlInput::KeyD},
    {"Left", ControlInput::KeyLeft},
    {"Right", ControlInput::KeyRight},
};

// The HUD button each item button of the controller taps.
const char* ItemButtonPath(ControlInput input) {
  switch (input) {
    case ControlInput::PadA:
      return "HUD/GrenadeButton";
    case ControlInput::PadB:
      return "HUD/HealthButton";
    case ControlInput::PadX:
      return "HUD/WallPhasingButton";
    case ControlInput::PadY:
      return "HUD/MineWalkerButton";
    default:
      return nullptr;
  }
}

}  // namespace

std::optional<ControlInput> ControlKeyNamed(std::string_view name) {
  for (const KeyName& k : kKeys)
    if (k.name == name) return k.input;
  return std::nullopt;
}

void DesktopControls::Set(ControlInput input, bool down) {
  // Must run before `held_` changes, since Held still has to give the old state: only a fresh
  // press queues a tap, not a repeat. There is one slot, so a later press replaces one still
  // waiting.
  if (down && !Held(input) && ItemButtonPath(input)) pendingTap_ = input;
  held_.set(static_cast<size_t>(input), down);
}

// Sends no finger event itself; the next Step lifts the steering finger if no key holds a
// direction. Keyboard state is left alone.
void DesktopControls::ReleaseController() {
  stickX_ = 0.0f;
  for (const ControlInput pad : {ControlInput::PadLeft, ControlInput::PadRight, ControlInput::PadA,
                                 ControlInput::PadB, ControlInput::PadX, ControlInput::PadY})
    held_.reset(static_cast<size_t>(pad));
}

// Gives -1, 0 or 1. Left and right held together cancel to 0, which lifts the finger.
int DesktopControls::SteerDirection() const {
  const bool left = Held(ControlInput::KeyA) || Held(ControlInput::KeyLeft) ||
                    Held(ControlInput::PadLeft) || stickX_ <= -kStickDeadZone;
  const bool right = Held(ControlInput::KeyD) || Held(ControlInput::KeyRight) ||
                     Held(ControlInput::PadRight) || stickX_ >= kStickDeadZone;
  return (right ? 1 : 0) - (left ? 1 : 0);
}

void DesktopControls::Step(const Platform::Scene* scene) {
  Steer(SteerDirection());
  Tap(scene);
}

void DesktopControls::Steer(int direction) {
  namespace Input = Platform::Input;
  if (direction == 0) {
    if (steerDown_) Input::FingerUp(kSteerFinger, steerAt_);
    steerDown_ = false;
    return;
  }
  const float x = static_cast<float>(Platform::Screen::Width()) *
                  (direction > 0 ? kSteerRowRight : kSteerRowLeft);
  if (steerDown_) {
    // The finger changes sides by sliding, without a release, and an unchanged x sends no event.
    // Since x follows the screen width, a resize moves it too.
    if (x == steerAt_.x) return;
    steerAt_.x = x;
    Input::FingerMove(kSteerFinger, steerAt_);
    return;
  }
  // No free row (a popup covers the screen): pressing anywhere would press a control.
  const std::optional<float> row = FreeSteerRow();
  // `steerDown_` stays false, so each later Step with a direction held tries again.
  if (!row) return;
  steerAt_ = {x, *row};
  Input::FingerDown(kSteerFinger, steerAt_);
  steerDown_ = true;
}

void DesktopControls::Tap(const Platform::Scene* scene) {
  if (tapDown_) {
    Platform::Input::FingerUp(kTapFinger, tapAt_);
    tapDown_ = false;
    return;  // the next tap waits a frame, so the button sees a release before a new press
  }
  if (!pendingTap_) return;
  const char* path = ItemButtonPath(*pendingTap_);
  // Cleared before the button is looked up, so a press that finds no button is dropped instead of
  // firing later.
  pendingTap_.reset();
  const Platform::Node* button = scene ? scene->Find(path) : nullptr;
  if (!button || !button->ActiveInHierarchy()) return;  // no run, or the item is not offered
  tapAt_ = Platform::EventSystem::ScreenCenterOf(button);
  Platform::Input::FingerDown(kTapFinger, tapAt_);
  tapDown_ = true;
}

}  // namespace Ostrel::Kv::App
