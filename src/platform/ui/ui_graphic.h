// Shared base of the UI elements a renderer draws (Text, Image): a tint colour with alpha and
// whether the element catches pointer input. The rectangle comes from the node's UiBox.
#pragma once

#include <span>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/receiver_link.h"

namespace Ostrel::Platform {

class Graphic : public Component {
 public:
  const Graphic* AsGraphic() const override { return this; }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  // True when this element blocks the pointer (counts for the pointer-over-control test).
  // Off by default, so decorative images never swallow touches meant for the game.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on);

 protected:
  Graphic() = default;
  Graphic(const Graphic& other) : Component(other), color_(other.color_) {
    SetRaycastTarget(other.raycastTarget_);
  }

  template <class T>
  static void DescribeGraphic(FieldList<T>& f) {
    f.Field("color", &Graphic::color_).Setter("raycastTarget", &Graphic::SetRaycastTarget);
  }

 private:
  Color color_{};
  bool raycastTarget_ = false;
  ReceiverLink link_{this};
};

// Reads an enumerator written by name in a scene file: the index of the name in names.
int ReadEnumName(const SceneValue& j, FieldReader& r, std::span<const std::string_view> names);

}  // namespace Ostrel::Platform
