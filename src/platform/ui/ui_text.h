// A UI text label: the string, its font size in canvas units, colour with alpha (from Graphic)
// and where the text sits inside the node's rectangle.
#pragma once

#include <string>

#include "platform/ui/ui_graphic.h"

namespace Ostrel::Platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

template <>
struct FieldCodec<TextAnchor> {
  // The enumerator's name, e.g. "MiddleCenter".
  static void Read(TextAnchor& out, const SceneValue& j, FieldReader& r);
};

class Text : public Graphic {
 public:
  Text() = default;
  Text(const Text&) = default;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }

  static void Describe(FieldList<Text>& f);

 private:
  std::string text_;
  int fontSize_ = 40;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
};

}  // namespace Ostrel::Platform
