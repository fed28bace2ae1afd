#include "overlay/utils_canvas.h"

#include "platform/ui/rect_transform.h"

namespace Ostrel::Kv::Utils {

glm::vec2 ViewportPosToCanvasPos(const Platform::Node* canvasRT,
                                 const glm::vec3& viewportPosition) {
  const glm::vec2 size = Platform::LayoutRectOf(canvasRT).size;
  return {viewportPosition.x * size.x - size.x * 0.5f, viewportPosition.y * size.y - size.y * 0.5f};
}

}  // namespace Ostrel::Kv::Utils
