/*
 * Turns a held finger's screen position into a direction of length at most 1 and moves the handle
 * to match.
 */
#include "platform/ui/ui_joystick.h"

#include <glm/geometric.hpp>

namespace Ostrel::Platform {

void Joystick::Follow(glm::vec2 position) {
  if (!Interactable()) return;
  const UiRect r = ScreenRectOf(GetNode());
  const glm::vec2 half = r.size * 0.5f;
  // Avoids dividing by zero below; the last direction stays.
  if (half.x <= 0.0f || half.y <= 0.0f) return;
  // Each axis has its own half size: 30 pixels right of centre on a 100 pixel wide background
  // gives x 0.6.
  glm::vec2 d = (position - r.Center()) / half;
  const float length = glm::length(d);
  if (length > 1.0f) d /= length;
  if (length < deadZone_) d = glm::vec2(0.0f);
  Place(d);
}

void Joystick::OnPointerUp(bool) {
  Place(glm::vec2(0.0f));
}

void Joystick::Place(glm::vec2 direction) {
  direction_ = direction;
  if (handle_)
    handle_->SetAnchoredPosition(direction * LayoutRectOf(GetNode()).size * 0.5f * handleRange_);
}

void Joystick::Describe(FieldList<Joystick>& f) {
  DescribeControl(f);
  f.Field("handle", &Joystick::handle_)
      .Field("handleRange", &Joystick::handleRange_)
      .Field("deadZone", &Joystick::deadZone_);
}

}  // namespace Ostrel::Platform
