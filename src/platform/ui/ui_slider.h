// A horizontal slider between minValue and maxValue. Pressing or dragging on it sets the value
// from the pointer's x across the slider's rectangle. Any change of the value, from the
// pointer or from code, runs the change handlers with the new value; setting the value it
// already has runs nothing. The optional fill and handle rectangles follow the value (the
// fill's right anchor and the handle's x anchors move to the value's fraction).
#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_listeners.h"
#include "platform/ui/ui_pointer_control.h"

namespace Ostrel::Platform {

class Slider : public PointerControl {
 public:
  float Value() const { return value_; }
  void SetValue(float v);  // clamped to the range
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  // Re-clamps the value (running the handlers if that changes it).
  void SetRange(float minValue, float maxValue);
  float NormalizedValue() const;  // 0..1 across the range; 0 for an empty range

  // The bar that fills up to the value and the knob that sits at it; either may be null.
  void SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    UpdateVisuals();
  }
  void SetHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    UpdateVisuals();
  }

  void AddListener(std::function<void(float)> onChanged) { listeners_.Add(std::move(onChanged)); }
  void RemoveAllListeners() { listeners_.Clear(); }

  void Awake() override;  // clamps the scene's value and places fill and handle
  static void Describe(FieldList<Slider>& f);

 private:
  void OnPointerDown(glm::vec2 position) override { Follow(position); }
  void OnDrag(glm::vec2 position) override { Follow(position); }
  void Follow(glm::vec2 position);
  float Clamped(float v) const;
  void UpdateVisuals();

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  RectTransform* fillRect_ = nullptr;
  RectTransform* handleRect_ = nullptr;
  Listeners<float> listeners_;
};

}  // namespace Ostrel::Platform
