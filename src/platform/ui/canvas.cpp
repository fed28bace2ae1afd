/*
 * Derives the canvas scale and size from the current screen on every call, and holds the
 * process-wide list of live canvases that raycasts start from.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/device/screen.h"

namespace Ostrel::Platform {

float Canvas::ScaleFactor() const {
  // Clamping each axis to at least 1 keeps a zero or negative reference out of the divisions.
  const glm::vec2 ref = glm::max(referenceResolution_, glm::vec2(1.0f));
  return std::min(static_cast<float>(Screen::Width()) / ref.x,
                  static_cast<float>(Screen::Height()) / ref.y);
}

glm::vec2 Canvas::Size() const {
  // A 540x1200 screen against 1080x1920 scales by min(0.5, 0.625) = 0.5, giving 1080x2400 units.
  return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) /
         ScaleFactor();
}

namespace {
std::vector<Canvas*>& LiveList() {
  static std::vector<Canvas*> live;
  return live;
}
}  // namespace

const std::vector<Canvas*>& Canvas::Live() {
  return LiveList();
}

void Canvas::OnEnable() {
  LiveList().push_back(this);
}

void Canvas::OnDisable() {
  std::erase(LiveList(), this);
}

void Canvas::Describe(FieldList<Canvas>& f) {
  f.Field("referenceResolution", &Canvas::referenceResolution_)
      .Field("sortOrder", &Canvas::sortOrder_);
}

Canvas* CanvasOf(const Node* node) {
  // Starts at the node itself; null is accepted, so Raycast can pass a root's parent.
  for (; node; node = node->Parent())
    if (Canvas* c = node->GetComponent<Canvas>()) return c;
  return nullptr;
}

}  // namespace Ostrel::Platform
