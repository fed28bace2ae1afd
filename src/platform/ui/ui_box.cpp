/*
 * Places UI nodes by carrying a frame down the hierarchy: a rectangle, its mapping into canvas
 * units and the pixels per unit. Of recurses up to a canvas or past the root, then Child derives
 * one level at a time, so a caller already walking down can use Child directly. The rectangle
 * queries are thin wrappers that build a frame and read it in canvas units, pixels or unscaled
 * layout units.
 */
#include "platform/ui/ui_box.h"

#include <glm/common.hpp>

#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout_row.h"

namespace Ostrel::Platform {
namespace {

UiRect ToCanvas(const UiFrame& f) {
  const glm::vec2 a = f.scale * f.rect.min + f.offset;
  const glm::vec2 b = f.scale * f.rect.Max() + f.offset;
  return {glm::min(a, b), glm::abs(b - a)};
}

// The node's first component of a kind, through the cheap downcast `as`.
template <class T>
const T* PartOf(const Node* node, const T* (Component::*as)() const) {
  for (const auto& c : node->Components())
    if (const T* t = ((*c).*as)()) return t;
  return nullptr;
}

UiFrame CanvasFrame(const Canvas& canvas) {
  return {{glm::vec2(0.0f), canvas.Size()}, {1, 1}, {0, 0}, canvas.ScaleFactor()};
}

}  // namespace

UiFrame UiFrame::Of(const Node* node) {
  if (!node)
    return {{glm::vec2(0.0f), glm::vec2(Screen::Width(), Screen::Height())}, {1, 1}, {0, 0}, 1};
  if (const Canvas* canvas = PartOf(node, &Component::AsCanvas)) return CanvasFrame(*canvas);
  return Of(node->Parent()).Child(node);
}

// This frame must belong to the node's parent, since the anchors and the row's slot are both
// measured against its rect. A canvas ignores the frame and starts afresh with its own size and
// scale factor.
UiFrame UiFrame::Child(const Node* node) const {
  if (const Canvas* canvas = PartOf(node, &Component::AsCanvas)) return CanvasFrame(*canvas);
  const UiBox* rt = PartOf(node, &Component::AsUiBox);
  if (!rt) return *this;

  UiRect r = rt->Rect(rect);
  if (const Node* up = node->Parent())
    if (const LayoutRow* row = PartOf(up, &Component::AsLayoutRow))
      if (auto slot = row->SlotOf(*node, rect)) r = *slot;
  const glm::vec2 pivot = r.min + rt->Pivot() * r.size;
  const glm::vec2 s(node->LocalScale());
  // The offset keeps the pivot fixed under the node's scale: with pivot 50 and s = 0.5 it is 25,
  // so 50 maps to 50 and 0 to 25, before the parent's mapping is applied.
  return {r, scale * s, scale * (pivot - s * pivot) + offset, pixelsPerUnit};
}

UiRect UiFrame::ScreenRect() const {
  // The scales are already applied here, so one factor for position and size finishes the
  // conversion to pixels.
  UiRect r = ToCanvas(*this);
  r.min *= pixelsPerUnit;
  r.size *= pixelsPerUnit;
  return r;
}

// With both anchors and the pivot at 1, anchorOffset -10 and boxSize 100 in a parent 200 wide, the
// span is empty, pivotAt is 190 and the box runs from 90 to 190.
UiRect UiBox::Rect(const UiRect& parentRect) const {
  const glm::vec2 lo = parentRect.min + anchorMin_ * parentRect.size;
  const glm::vec2 hi = parentRect.min + anchorMax_ * parentRect.size;
  const glm::vec2 size = hi - lo + boxSize_;
  const glm::vec2 pivotAt = lo + (hi - lo) * pivot_ + anchorOffset_;
  return {pivotAt - pivot_ * size, size};
}

UiRect UiBox::CanvasRect() const {
  return ToCanvas(UiFrame::Of(GetNode()));
}

UiRect UiBox::ScreenRect() const {
  return ScreenRectOf(GetNode());
}

void UiBox::Describe(FieldList<UiBox>& f) {
  f.Field("anchorMin", &UiBox::anchorMin_)
      .Field("anchorMax", &UiBox::anchorMax_)
      .Field("pivot", &UiBox::pivot_)
      .Field("anchorOffset", &UiBox::anchorOffset_)
      .Field("boxSize", &UiBox::boxSize_);
}

UiRect ScreenRectOf(const Node* node) {
  return UiFrame::Of(node).ScreenRect();
}

UiRect LayoutRectOf(const Node* node) {
  return UiFrame::Of(node).rect;
}

}  // namespace Ostrel::Platform
