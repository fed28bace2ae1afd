/*
 * Reads an image's fill settings from scene data and keeps amounts set by code within 0 to 1.
 */
#include "platform/ui/ui_image.h"

#include <algorithm>
#include <array>

namespace Ostrel::Platform {

void FieldCodec<FillMethod>::Read(FillMethod& out, const SceneValue& j, FieldReader& r) {
  // The index is cast straight to FillMethod, so the names must stay in the enumerators' order:
  // "Vertical" is 2.
  static constexpr std::array<std::string_view, 4> kNames = {"None", "Horizontal", "Vertical",
                                                             "Radial360"};
  out = static_cast<FillMethod>(ReadEnumName(j, r, kNames));
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Describe(FieldList<Image>& f) {
  DescribeGraphic(f);
  f.Field("sprite", &Image::sprite_)
      .Field("fillMethod", &Image::fillMethod_)
      .Field("fillAmount", &Image::fillAmount_);
}

}  // namespace Ostrel::Platform
