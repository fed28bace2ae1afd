// Shared base of the UI elements a renderer draws (Text, Image): a tint colour with alpha and
// whether the element catches pointer input. The rectangle comes from the node's RectTransform.
#pragma once

#include "platform/color.h"
#include "platform/component.h"
#include "platform/type_registry.h"

namespace Ostrel::Platform {

class RectTransform;

class Graphic : public Component {
 public:
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  // True when this element blocks the pointer (hit by the pointer-over-control test).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  RectTransform* Rect() const;

  template <class T>
  static void DescribeGraphic(FieldList<T>& f) {
    f.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
  }

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
  Graphic(const Graphic&) = default;

 private:
  Color color_{};
  bool raycastTarget_;
};

}  // namespace Ostrel::Platform
