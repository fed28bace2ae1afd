/*
 * Computes one child's slot in a row by measuring the placed siblings afresh on each call. Only
 * active children with a RectTransform count, and the alignment then shifts the whole row within
 * the padded room.
 */
#include "platform/ui/ui_layout_row.h"

#include <array>

#include "platform/ui/ui_graphic.h"

namespace Ostrel::Platform {
namespace {

const RectTransform* Placed(const Node* n) {
  return n && n->ActiveSelf() ? n->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void FieldCodec<RowAlignment>::Read(RowAlignment& out, const SceneValue& j, FieldReader& r) {
  // Same order as RowAlignment, because the index is cast to it.
  static constexpr std::array<std::string_view, 3> kNames = {"Left", "Center", "Right"};
  out = static_cast<RowAlignment>(ReadEnumName(j, r, kNames));
}

std::optional<UiRect> LayoutRow::SlotOf(const Node& child, const UiRect& rowRect) const {
  const Node* row = GetNode();
  if (!row || child.Parent() != row || !Placed(&child)) return std::nullopt;

  float total = 0.0f;
  float before = 0.0f;  // room taken by the placed siblings ahead of the child
  int placed = 0;
  for (int i = 0; i < row->ChildCount(); ++i) {
    const RectTransform* rt = Placed(row->GetChild(i));
    if (!rt) continue;
    // Spacing goes in before the child's offset is taken: with widths 40 and 60 and spacing 10,
    // the second child has before 50 and total ends at 110.
    if (placed > 0) total += spacing_;
    if (row->GetChild(i) == &child) before = total;
    total += rt->SizeDelta().x;
    ++placed;
  }

  const float left = rowRect.min.x + padding_.x;
  const float room = rowRect.size.x - padding_.x - padding_.y;
  float start = left;
  // A row wider than the room gives a negative offset here, so it spills over both sides equally.
  if (alignment_ == RowAlignment::Center) start = left + (room - total) * 0.5f;
  if (alignment_ == RowAlignment::Right) start = left + room - total;

  const glm::vec2 size = child.GetComponent<RectTransform>()->SizeDelta();
  const float bottom = rowRect.min.y + padding_.w;
  const float height = rowRect.size.y - padding_.z - padding_.w;
  return UiRect{{start + before, bottom + (height - size.y) * 0.5f}, size};
}

void LayoutRow::Describe(FieldList<LayoutRow>& f) {
  f.Field("spacing", &LayoutRow::spacing_)
      .Field("padding", &LayoutRow::padding_)
      .Field("childAlignment", &LayoutRow::alignment_);
}

}  // namespace Ostrel::Platform
