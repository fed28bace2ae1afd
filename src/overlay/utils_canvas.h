// Mapping between the viewport (0..1 across and up the screen) and an overlay canvas whose
// origin is its centre.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/node.h"

namespace Ostrel::Kv::Utils {

// Canvas coordinates of a viewport point; the depth (z) is ignored.
glm::vec2 ViewportPosToCanvasPos(const Platform::Node* canvasRT, const glm::vec3& viewportPosition);
// The same for a canvas of that size, looked up once for many points (inline for the overlay's
// per-element loop).
inline glm::vec2 ViewportPosToCanvasPos(const glm::vec2& size, const glm::vec3& viewportPosition) {
  return {viewportPosition.x * size.x - size.x * 0.5f, viewportPosition.y * size.y - size.y * 0.5f};
}

}  // namespace Ostrel::Kv::Utils
