/*
 * Pairs each of the label's stored members with a field name, bypassing the setters.
 */
#include "platform/render/text_label.h"

namespace Ostrel::Platform {

void TextLabel::Describe(FieldList<TextLabel>& f) {
  f.Field("text", &TextLabel::text_)
      .Field("color", &TextLabel::color_)
      .Field("fontSize", &TextLabel::fontSize_);
}

}  // namespace Ostrel::Platform
