// Placement of a UI node inside its parent's rectangle, the usual anchor model: anchorMin /
// anchorMax are fractions of the parent's rectangle (equal = a point, different = stretch),
// pivot is the fraction of this rectangle that sits at the anchor point + anchorOffset,
// and boxSize is the size added to the anchors' span. The node's local scale (x, y) scales
// it and its children about the pivot; its position and rotation play no part in the UI.
// A node without a UiBox passes its parent's rectangle through; a Canvas is the root.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

class UiBox : public Component {
 public:
  const UiBox* AsUiBox() const override { return this; }
  glm::vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 v) { anchorMin_ = v; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 v) { anchorMax_ = v; }
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 v) { pivot_ = v; }
  glm::vec2 AnchorOffset() const { return anchorOffset_; }
  void SetAnchorOffset(glm::vec2 v) { anchorOffset_ = v; }
  glm::vec2 BoxSize() const { return boxSize_; }
  void SetBoxSize(glm::vec2 v) { boxSize_ = v; }

  // This rectangle, before scaling, in the coordinates its parent lays its children out in.
  UiRect Rect(const UiRect& parentRect) const;
  // Where it is drawn, in canvas units (origin bottom-left of the canvas), scales applied.
  UiRect CanvasRect() const;
  // Where it is drawn, in screen pixels (origin bottom-left). Outside any canvas, canvas units
  // are pixels.
  UiRect ScreenRect() const;

  static void Describe(FieldList<UiBox>& f);

 private:
  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchorOffset_{0.0f};
  glm::vec2 boxSize_{100.0f};
};

// A node's layout space mapped into canvas units (canvas = scale * p + offset), and the pixels
// per canvas unit of the canvas it lies in. A walk down the hierarchy takes each child's frame
// from its parent's instead of resolving the chain from the root again.
struct UiFrame {
  UiRect rect;  // the rectangle the node lays its children out in
  glm::vec2 scale{1.0f};
  glm::vec2 offset{0.0f};
  float pixelsPerUnit = 1.0f;  // outside any canvas, canvas units are pixels

  static UiFrame Of(const Node* node);
  // The frame of a child of the node this frame belongs to.
  UiFrame Child(const Node* child) const;
  // Where the node is drawn, in screen pixels (origin bottom-left).
  UiRect ScreenRect() const;
};

// The node's drawn rectangle in screen pixels, with or without a UiBox of its own.
UiRect ScreenRectOf(const Node* node);
// The rectangle the node lays its children out in: its own, before any scaling.
UiRect LayoutRectOf(const Node* node);

}  // namespace Ostrel::Platform
