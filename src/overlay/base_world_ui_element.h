// One overlay element that follows a point of the 3D world: the overlay moves its node to the
// point's canvas position every frame and counts its lifetime down; a finished element is
// hidden and returned to its pool by its Destroy. HP bars and floating numbers derive from it.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/node.h"
#include "platform/ui/ui_box.h"

namespace Ostrel::Kv {

class BaseWorldUIElement {
 public:
  // 2^31 s: an element that is never set up never expires.
  static constexpr float kForever = 2147483648.0f;

  // node must carry a UiBox anchored at the centre of its root.
  // Hidden until its owner's Setup shows it, so prewarmed elements stay out of sight.
  explicit BaseWorldUIElement(Platform::Node* node);
  virtual ~BaseWorldUIElement() = default;
  BaseWorldUIElement(const BaseWorldUIElement&) = delete;
  BaseWorldUIElement& operator=(const BaseWorldUIElement&) = delete;

  // The world position to follow.
  virtual glm::vec3 Pos() const = 0;
  // Counts the lifetime down and places the node at canvas position p.
  virtual void Update(float dt, const glm::vec2& p);
  // Hides the element and returns it to its pool.
  virtual void Destroy() = 0;

  bool HasDone() const { return timer <= 0.0f; }
  void SetParent(Platform::Node* parent) { rectNode->SetParent(parent, false); }
  void SetActive(bool value) { rectNode->SetActive(value); }

  Platform::Node* rectNode;
  float timer = kForever;
  float maxTime = 0.0f;

 private:
  Platform::UiBox* rect_;  // rectNode's, looked up once
};

}  // namespace Ostrel::Kv
