// A floating number: "-12" for damage, "+14" for healing, that drifts along +z in the world and
// fades by the tuned curve over a lifetime of 1.2-1.8 s. Made from a clone of the "HPLost"
// template, whose direct child "Value" carries the Text; recycled through PoolManager's pool.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "foundation/asset_holder.h"
#include "overlay/base_world_ui_element.h"
#include "platform/core/color.h"
#include "platform/core/node.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Kv {

class HpLostUI final : public BaseWorldUIElement {
 public:
  static constexpr const char* kPoolName = "HpLostUI";
  static constexpr float kBaseFontSize = 27.0f;

  // Throws std::logic_error without a "Value" child carrying a Text.
  explicit HpLostUI(Platform::Node* node);

  // The pool's factory: wraps a node taken from the "HPLost" object pool. Throws
  // std::logic_error when the scene has no such pool.
  static std::unique_ptr<HpLostUI> Create();

  // The first Setup of an instance also draws its drift speed.
  void Setup(const glm::vec3& pos, float value, const Platform::Color& color, float textScale,
             bool isPositive = false);

  glm::vec3 Pos() const { return position; }
  // Places the number, then drifts it and fades its text by the assets' curve (kept as it is
  // without assets). Inline: the overlay runs it for every number, every frame.
  void Update(float dt, const glm::vec2& p, const AssetHolder* assets) {
    Place(dt, p);
    position += glm::vec3(0.0f, 0.0f, 1.0f) * speed * dt;
    if (assets) hpTxt->SetAlpha(assets->GetHpLostAlpha(1.0f - timer / maxTime));
  }
  // Hides the number and returns it to its pool.
  void Destroy();

  // The unrounded font size (textScale x 27); the Text holds it rounded half-to-even, since
  // labels take whole sizes.
  float FontSize() const { return fontSize_; }

  Platform::Text* hpTxt;
  glm::vec3 position{0.0f};
  float speed = 0.0f;  // drift factor from [0.8, 1.2], drawn by the first Setup; 0 until then

 private:
  float fontSize_ = kBaseFontSize;
};

}  // namespace Ostrel::Kv
