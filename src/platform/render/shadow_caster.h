// Marks a node as casting a blob shadow: a soft dark ellipse on the ground under it, drawn while
// the node is active in the hierarchy and, when the node has a Renderer, while that renderer is
// visible (a body switched off leaves no shadow behind). The ellipse follows the node's heading
// and scale, and shrinks and fades as the node rises off the ground. Which nodes cast is scene
// data.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

class ShadowCaster final : public Component {
 public:
  ShadowCaster() = default;
  ShadowCaster(const ShadowCaster&) = default;

  // Width across and length along the heading, in the node's units.
  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size) { size_ = size; }
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }

  static void Describe(FieldList<ShadowCaster>& f);

 private:
  glm::vec2 size_{1.0f, 1.2f};
  float opacity_ = 0.45f;
};

}  // namespace Ostrel::Platform
