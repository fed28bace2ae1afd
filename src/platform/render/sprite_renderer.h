// A sprite drawn as a flat quad in the world (a gate's icon, a frame stripe), tinted by a
// colour. The quad is one unit high in the node's space, its width follows the image's aspect.
#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/sprite.h"

namespace Ostrel::Platform {

class SpriteRenderer final : public Component {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer&) = default;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }  // null draws nothing
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }

  static void Describe(FieldList<SpriteRenderer>& f);

 private:
  bool enabled_ = true;
  const Sprite* sprite_ = nullptr;
  Color color_{};
};

}  // namespace Ostrel::Platform
