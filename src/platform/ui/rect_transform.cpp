/*
 * Computes where a node's rectangle lies by recursing up to the nearest canvas, or to the screen
 * when there is none, and composing scales and offsets on the way back down. Resolve does that
 * walk anew on each call, ToCanvas applies the resulting mapping, and CanvasToScreen turns canvas
 * units into pixels.
 */
#include "platform/ui/rect_transform.h"

#include <glm/common.hpp>

#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout_row.h"

namespace Ostrel::Platform {
namespace {

// A node's layout space mapped into canvas units: canvas = scale * p + offset.
struct Frame {
  UiRect rect;
  glm::vec2 scale{1.0f};
  glm::vec2 offset{0.0f};
};

Frame Resolve(const Node* node) {
  if (!node)
    return {{glm::vec2(0.0f), glm::vec2(Screen::Width(), Screen::Height())}, {1, 1}, {0, 0}};
  if (const Canvas* canvas = node->GetComponent<Canvas>())
    return {{glm::vec2(0.0f), canvas->Size()}, {1, 1}, {0, 0}};
  const Frame parent = Resolve(node->Parent());
  const auto* rt = node->GetComponent<RectTransform>();
  // Without a RectTransform the parent's frame passes through unchanged, so this node's local
  // scale has no effect either.
  if (!rt) return parent;

  // A slot from the parent's layout row replaces the whole rectangle, but the pivot and scale
  // below still apply to it.
  UiRect r = rt->Rect(parent.rect);
  if (const Node* up = node->Parent())
    if (const auto* row = up->GetComponent<LayoutRow>())
      if (auto slot = row->SlotOf(*node, parent.rect)) r = *slot;
  const glm::vec2 pivot = r.min + rt->Pivot() * r.size;
  const glm::vec2 s(node->LocalScale());
  // Scaling about the pivot maps p to s * p + (pivot - s * pivot), which then goes through the
  // parent's mapping. With pivot 100 and s = 2 the offset is -100, so 100 stays put and 150 lands
  // on 200.
  return {r, parent.scale * s, parent.scale * (pivot - s * pivot) + parent.offset};
}

UiRect ToCanvas(const Frame& f) {
  // A negative scale swaps the corners, so min and abs restore a rectangle with a non-negative
  // size.
  const glm::vec2 a = f.scale * f.rect.min + f.offset;
  const glm::vec2 b = f.scale * f.rect.Max() + f.offset;
  return {glm::min(a, b), glm::abs(b - a)};
}

UiRect CanvasToScreen(const Node* node, UiRect r) {
  if (const Canvas* canvas = CanvasOf(node)) {
    const float k = canvas->ScaleFactor();
    r.min *= k;
    r.size *= k;
  }
  return r;
}

}  // namespace

// Anchors 0 and 1 in a parent 200 wide, with sizeDelta -20 and pivot 0.5, give size 180 and
// pivotAt 100, so the rectangle runs from 10 to 190.
UiRect RectTransform::Rect(const UiRect& parentRect) const {
  const glm::vec2 lo = parentRect.min + anchorMin_ * parentRect.size;
  const glm::vec2 hi = parentRect.min + anchorMax_ * parentRect.size;
  const glm::vec2 size = hi - lo + sizeDelta_;
  const glm::vec2 pivotAt = lo + (hi - lo) * pivot_ + anchoredPosition_;
  return {pivotAt - pivot_ * size, size};
}

UiRect RectTransform::CanvasRect() const {
  return ToCanvas(Resolve(GetNode()));
}

UiRect RectTransform::ScreenRect() const {
  return ScreenRectOf(GetNode());
}

void RectTransform::Describe(FieldList<RectTransform>& f) {
  f.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_);
}

UiRect ScreenRectOf(const Node* node) {
  return CanvasToScreen(node, ToCanvas(Resolve(node)));
}

UiRect LayoutRectOf(const Node* node) {
  return Resolve(node).rect;
}

}  // namespace Ostrel::Platform
