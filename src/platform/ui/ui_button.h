// A push button. Its click handlers run when a pointer that went down on it comes up on it,
// and only while it is interactable. Handlers are attached by game code, never by scene data,
// and a clone starts without them. The look is the renderer's: Tint() is the colour to
// multiply the button's image by (pressed, disabled or plain).
#pragma once

#include "platform/core/color.h"
#include "platform/ui/ui_listeners.h"
#include "platform/ui/ui_pointer_control.h"

namespace Ostrel::Platform {

class Button : public PointerControl {
 public:
  void AddListener(std::function<void()> onClick) { listeners_.Add(std::move(onClick)); }
  void RemoveAllListeners() { listeners_.Clear(); }

  bool IsPressed() const { return Interactable() && IsHeld(); }
  Color Tint() const;

  static void Describe(FieldList<Button>& f);

 private:
  void OnPointerUp(bool overSelf) override;

  Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  Listeners<> listeners_;
};

}  // namespace Ostrel::Platform
