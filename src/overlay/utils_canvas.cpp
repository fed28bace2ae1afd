#include "overlay/utils_canvas.h"

#include "platform/ui/ui_box.h"

namespace Ostrel::Kv::Utils {

glm::vec2 ViewportPosToCanvasPos(const Platform::Node* canvasRT,
                                 const glm::vec3& viewportPosition) {
  return ViewportPosToCanvasPos(Platform::LayoutRectOf(canvasRT).size, viewportPosition);
}

glm::vec2 ViewportPosToCanvasPos(const glm::vec2& size, const glm::vec3& viewportPosition) {
  return {viewportPosition.x * size.x - size.x * 0.5f, viewportPosition.y * size.y - size.y * 0.5f};
}

}  // namespace Ostrel::Kv::Utils
