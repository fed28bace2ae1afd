// The root of a UI tree. Layout is authored in canvas units against a portrait reference
// resolution; the scale factor is the larger one that still fits the whole reference area on
// the screen (min of width and height ratios). So a phone matches its width, a wide desktop
// window matches its height, and the canvas always covers the full screen: the reference area
// is never cut off and the longer side simply gets extra room.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

// A Script only to know when it is live: live canvases are listed, so finding the UI under
// a finger searches their trees alone instead of the whole scene.
class Canvas final : public Script {
 public:
  const Canvas* AsCanvas() const override { return this; }
  glm::vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(glm::vec2 r) { referenceResolution_ = r; }
  // Higher sort orders are drawn above, and hit first.
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }

  float ScaleFactor() const;  // screen pixels per canvas unit
  glm::vec2 Size() const;     // the screen in canvas units

  // Canvases that are active and enabled, in the order they came live.
  static const std::vector<Canvas*>& Live();
  void OnActivate() override;
  void OnDeactivate() override;

  static void Describe(FieldList<Canvas>& f);

 private:
  glm::vec2 referenceResolution_{1080.0f, 1920.0f};
  int sortOrder_ = 0;
};

// The nearest canvas on the node or its ancestors; nullptr outside any canvas.
Canvas* CanvasOf(const Node* node);

}  // namespace Ostrel::Platform
