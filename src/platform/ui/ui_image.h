// A UI image: a sprite tinted by a colour, optionally drawn only in part. The fill amount
// (0..1) is the visible fraction: from the left (Horizontal), from the bottom (Vertical) or
// clockwise from the top (Radial360). With no sprite it is a plain coloured rectangle.
#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/ui_graphic.h"

namespace Ostrel::Platform {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

template <>
struct FieldCodec<FillMethod> {
  // "None", "Horizontal", "Vertical" or "Radial360".
  static void Read(FillMethod& out, const SceneValue& j, FieldReader& r);
};

class Image : public Graphic {
 public:
  Image() = default;
  Image(const Image&) = default;

  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* s) { sprite_ = s; }

  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

  static void Describe(FieldList<Image>& f);

 private:
  const Sprite* sprite_ = nullptr;
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1.0f;
};

}  // namespace Ostrel::Platform
