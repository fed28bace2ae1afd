/*
 * Reads a label's anchor from scene data and lists the label's own fields after those of Graphic.
 */
#include "platform/ui/ui_text.h"

#include <array>

namespace Ostrel::Platform {

void FieldCodec<TextAnchor>::Read(TextAnchor& out, const SceneValue& j, FieldReader& r) {
  // Row by row, left to right, as in TextAnchor: the index is cast to it, so "MiddleCenter" must
  // stay at 4.
  static constexpr std::array<std::string_view, 9> kNames = {
      "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
      "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
  out = static_cast<TextAnchor>(ReadEnumName(j, r, kNames));
}

void Text::Describe(FieldList<Text>& f) {
  DescribeGraphic(f);
  f.Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize_)
      .Field("alignment", &Text::alignment_);
}

}  // namespace Ostrel::Platform
