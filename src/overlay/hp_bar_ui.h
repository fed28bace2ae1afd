// The HP bar above a unit: the HP number, a main bar scaled along x to the HP fraction at once,
// and a trailing bar that catches up over 0.5 s so a hit shows as a shrinking band. Made from a
// clone of the "HPBar" template, whose direct children are "HpValue" (a Text), "Main" and
// "Extra"; recycled through PoolManager's health-bar pool.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "overlay/base_world_ui_element.h"
#include "platform/core/node.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Kv {

class HPBarUI final : public BaseWorldUIElement {
 public:
  static constexpr const char* kPoolName = "HPBarUI";
  static constexpr float kTrailTime = 0.5f;

  // Throws std::logic_error when a named child or the number's Text is missing.
  explicit HPBarUI(Platform::Node* node);

  // The pool's factory: wraps a node taken from the "HPBar" object pool. Throws
  // std::logic_error when the scene has no such pool.
  static std::unique_ptr<HPBarUI> Create();

  // Follows tf (plus posOffset), shows hp rounded half-to-even and the fraction percent, and
  // (re)starts a lifetime of duration seconds.
  void Setup(Platform::Node* tf, float hp, float percent, const glm::vec3& posOffset,
             float duration);

  // The world position to follow.
  glm::vec3 Pos() const;
  // Hides the bar and returns it to its pool.
  void Destroy();
  Platform::Node* TargetNode() const { return targetNode_; }

  Platform::Text* valueTxt;
  Platform::Node* hpRect;
  Platform::Node* extraRect;
  glm::vec3 offset{0.0f};

 private:
  Platform::Node* targetNode_ = nullptr;
};

}  // namespace Ostrel::Kv
