// Base of the UI controls that take pointer input (Button, Slider, Joystick). The event system
// hands a control the pointer that went down on it and keeps it "captured" until that finger
// comes up, so drags and releases reach the control even off its rectangle. A control that is
// disabled or destroyed loses its captures at once, so no stale control is ever called.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/receiver_link.h"

namespace Ostrel::Platform {

class PointerControl : public Script {
 public:
  ~PointerControl() override;
  const PointerControl* AsPointerControl() const override { return this; }

  // A control that is not interactable still blocks the pointer but does nothing.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // A finger went down on this control and has not come up yet.
  bool IsHeld() const;

  void OnDeactivate() override;

 protected:
  PointerControl() = default;
  PointerControl(const PointerControl& other) : Script(other), interactable_(other.interactable_) {}

  template <class T>
  static void DescribeControl(FieldList<T>& f) {
    f.Field("interactable", &PointerControl::interactable_);
  }

 private:
  friend class EventSystem;
  // Positions are screen pixels. overSelf: the pointer came up over this control.
  virtual void OnPointerDown(glm::vec2 /*position*/) {}
  virtual void OnDrag(glm::vec2 /*position*/) {}
  virtual void OnPointerUp(bool /*overSelf*/) {}

  bool interactable_ = true;
  ReceiverLink link_{this};
};

// Which control holds which finger. Process-wide, because a control's destructor has to drop
// its entries without knowing any scene.
namespace PointerCapture {
void Set(int fingerId, PointerControl* control);
PointerControl* Get(int fingerId);
// Removes that finger's entry and returns the control it held (nullptr when none).
PointerControl* Release(int fingerId);
// Removes every entry of the control; true when there was one.
bool ReleaseAll(const PointerControl* control);
// Fills out with the fingers held right now: a copy, so callbacks may change captures while it
// is walked, into storage the caller keeps.
void Fingers(std::vector<int>& out);
// True when no finger is held.
bool Empty();
}  // namespace PointerCapture

}  // namespace Ostrel::Platform
