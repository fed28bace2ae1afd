/*
 * Runs a pooled HP bar through its life: Create wraps a template clone whose parts the constructor
 * resolves, Setup points it at a node and fills it, and Destroy hides it and hands it back.
 */
#include "overlay/hp_bar_ui.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "overlay/element_parts.h"
#include "platform/core/fail.h"
#include "platform/core/tween.h"

namespace Ostrel::Kv {

HPBarUI::HPBarUI(Platform::Node* node)
    : BaseWorldUIElement(node),
      valueTxt(RequireChildText(node, "HpValue")),
      hpRect(RequireChild(node, "Main")),
      extraRect(RequireChild(node, "Extra")) {}

std::unique_ptr<HPBarUI> HPBarUI::Create() {
  Platform::Node* node = PoolManager::GetObject(PoolKey::HealthBarObject);
  if (!node)
    Platform::Fail(std::logic_error(std::string("no pool named '") + PoolKey::HealthBarObject +
                                    "' for HP bars: add a PoolObject entry for it in the scene"));
  return std::make_unique<HPBarUI>(node);
}

void HPBarUI::Setup(Platform::Node* tf, float hp, float percent, const glm::vec3& posOffset,
                    float duration) {
  targetNode_ = tf;
  offset = posOffset;
  valueTxt->SetText(std::to_string(std::lrint(hp)));
  // percent is a fraction: 30 of 120 HP comes in as 0.25 and becomes the x scale.
  hpRect->SetLocalScale({percent, 1.0f, 1.0f});
  // Ends a trail left from an earlier Setup, so that two tweens do not scale the same node at
  // once.
  Platform::Tweens::Kill(extraRect, false);
  const glm::vec3 trail = extraRect->LocalScale();
  Platform::Tweens::Scale(extraRect, {percent, trail.y, trail.z}, kTrailTime);
  timer = duration;
  SetActive(true);
}

glm::vec3 HPBarUI::Pos() const {
  // Without a target the offset itself is the world position.
  return targetNode_ ? targetNode_->Position() + offset : offset;
}

void HPBarUI::Destroy() {
  SetActive(false);
  PoolManager::RetrieveHeathBar(this);
}

}  // namespace Ostrel::Kv
