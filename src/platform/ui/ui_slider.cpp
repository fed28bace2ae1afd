/*
 * Keeps a slider's value inside its range and moves the fill and handle anchors to match. Pointer
 * input goes through Follow into SetValue, as changes from code do. SetValue places the visuals
 * before it runs the handlers, so they see them up to date.
 */
#include "platform/ui/ui_slider.h"

#include <algorithm>

namespace Ostrel::Platform {

float Slider::Clamped(float v) const {
  // std::clamp needs its low bound first, so a reversed range such as 10 to 0 is sorted here.
  return std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

void Slider::SetValue(float v) {
  v = Clamped(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  listeners_.Invoke(value_);
}

void Slider::SetRange(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  // SetValue returns early for an unchanged value, yet its fraction can move: 5 in 0 to 10 is 0.5,
  // in 0 to 20 it is 0.25.
  UpdateVisuals();
  SetValue(value_);
}

float Slider::NormalizedValue() const {
  if (maxValue_ == minValue_) return 0.0f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::Awake() {
  // Assigned directly, so no handler runs for the scene's starting value.
  value_ = Clamped(value_);
  UpdateVisuals();
}

void Slider::Follow(glm::vec2 position) {
  if (!Interactable()) return;
  const UiRect r = ScreenRectOf(GetNode());
  const float t =
      r.size.x > 0.0f ? std::clamp((position.x - r.min.x) / r.size.x, 0.0f, 1.0f) : 0.0f;
  SetValue(minValue_ + t * (maxValue_ - minValue_));
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  if (fillRect_) fillRect_->SetAnchorMax({t, fillRect_->AnchorMax().y});
  if (handleRect_) {
    handleRect_->SetAnchorMin({t, handleRect_->AnchorMin().y});
    handleRect_->SetAnchorMax({t, handleRect_->AnchorMax().y});
  }
}

void Slider::Describe(FieldList<Slider>& f) {
  DescribeControl(f);
  f.Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("value", &Slider::value_)
      .Field("fillRect", &Slider::fillRect_)
      .Field("handleRect", &Slider::handleRect_);
}

}  // namespace Ostrel::Platform
