/*
 * Looks up the canvas's laid-out size and passes it to the overload that takes a size.
 */
#include "overlay/utils_canvas.h"

#include "platform/ui/ui_box.h"

namespace Ostrel::Kv::Utils {

glm::vec2 ViewportPosToCanvasPos(const Platform::Node* canvasRT,
                                 const glm::vec3& viewportPosition) {
  return ViewportPosToCanvasPos(Platform::LayoutRectOf(canvasRT).size, viewportPosition);
}

}  // namespace Ostrel::Kv::Utils
