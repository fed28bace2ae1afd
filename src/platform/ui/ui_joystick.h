// An on-screen joystick: a background (this node's rectangle) and a handle (a child anchored at
// the background's centre). While a finger holds it, the direction is the finger's offset from
// the centre over the background's half size, at most length 1, and zero inside the dead zone;
// the handle follows it, up to handleRange times the half size. Released, both return to zero.
#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_pointer_control.h"

namespace Ostrel::Platform {

class Joystick : public PointerControl {
 public:
  glm::vec2 Direction() const { return direction_; }
  float Horizontal() const { return direction_.x; }
  float Vertical() const { return direction_.y; }

  void SetHandle(RectTransform* handle) { handle_ = handle; }
  float DeadZone() const { return deadZone_; }
  void SetDeadZone(float d) { deadZone_ = d; }
  float HandleRange() const { return handleRange_; }
  void SetHandleRange(float r) { handleRange_ = r; }

  static void Describe(FieldList<Joystick>& f);

 private:
  void OnPointerDown(glm::vec2 position) override { Follow(position); }
  void OnDrag(glm::vec2 position) override { Follow(position); }
  void OnPointerUp(bool overSelf) override;
  void Follow(glm::vec2 position);
  void Place(glm::vec2 direction);

  RectTransform* handle_ = nullptr;
  float handleRange_ = 1.0f;
  float deadZone_ = 0.0f;
  glm::vec2 direction_{0.0f};
};

}  // namespace Ostrel::Platform
