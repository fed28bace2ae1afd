// One overlay element that follows a point of the 3D world: the overlay moves its node to the
// point's canvas position every frame and counts its lifetime down; a finished element is
// hidden and returned to its pool by its owner's Destroy. HP bars and floating numbers derive
// from it; the overlay keeps each kind in a list of its own, so nothing here is virtual.
#pragma once

#include <glm/glm.hpp>

#include "foundation/slot_pool.h"
#include "platform/core/node.h"
#include "platform/ui/ui_box.h"

namespace Ostrel::Kv {

class BaseWorldUIElement : public Pooled {
 public:
  // 2^31 s: an element that is never set up never expires.
  static constexpr float kForever = 2147483648.0f;

  // node must carry a UiBox anchored at the centre of its root.
  // Hidden until its owner's Setup shows it, so prewarmed elements stay out of sight.
  explicit BaseWorldUIElement(Platform::Node* node);
  BaseWorldUIElement(const BaseWorldUIElement&) = delete;
  BaseWorldUIElement& operator=(const BaseWorldUIElement&) = delete;

  // Counts the lifetime down and places the node at canvas position p.
  void Place(float dt, const glm::vec2& p) {
    timer -= dt;
    if (rect_) rect_->SetAnchorOffset(p);
  }

  bool HasDone() const { return timer <= 0.0f; }
  void SetParent(Platform::Node* parent) { rectNode->SetParent(parent, false); }
  void SetActive(bool value) { rectNode->SetActive(value); }

  Platform::Node* rectNode;
  float timer = kForever;
  float maxTime = 0.0f;

 protected:
  ~BaseWorldUIElement() = default;

 private:
  Platform::UiBox* rect_;  // rectNode's, looked up once
};

}  // namespace Ostrel::Kv
