/*
 * Supplies a button's tint and click handling on top of the pointer capture kept by
 * PointerControl.
 */
#include "platform/ui/ui_button.h"

namespace Ostrel::Platform {

Color Button::Tint() const {
  if (!Interactable()) return disabledColor_;
  return IsPressed() ? pressedColor_ : Color{};
}

void Button::OnPointerUp(bool overSelf) {
  // A release off the button cancels the click.
  if (!overSelf || !Interactable()) return;
  listeners_.Invoke();
}

void Button::Describe(FieldList<Button>& f) {
  DescribeControl(f);
  f.Field("pressedColor", &Button::pressedColor_).Field("disabledColor", &Button::disabledColor_);
}

}  // namespace Ostrel::Platform
