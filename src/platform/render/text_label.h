// A text label placed in the world (a gate's "X2", a box's hit points): the string, its colour
// with alpha and its font size, the height of one line in the node's units. Centred on the node.
#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

class TextLabel final : public Component {
 public:
  TextLabel() = default;
  TextLabel(const TextLabel&) = default;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }

  static void Describe(FieldList<TextLabel>& f);

 private:
  std::string text_;
  Color color_{};
  float fontSize_ = 1.0f;
};

}  // namespace Ostrel::Platform
