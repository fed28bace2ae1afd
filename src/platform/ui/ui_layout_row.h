// Lays the active children of its node out in a row, left to right in sibling order, each at
// its own size (boxSize), separated by spacing, inside the node's rectangle less padding,
// vertically centred. Inactive children take no room, so hiding an icon closes the gap.
// Children are placed whenever rectangles are computed; nothing is stored on them.
#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_box.h"

namespace Ostrel::Platform {

enum class RowAlignment { Left, Center, Right };

template <>
struct FieldCodec<RowAlignment> {
  // "Left", "Center" or "Right": where the row sits when it is narrower than the room.
  static void Read(RowAlignment& out, const SceneValue& j, FieldReader& r);
};

class LayoutRow : public Component {
 public:
  const LayoutRow* AsLayoutRow() const override { return this; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  // Left, right, top, bottom.
  glm::vec4 Padding() const { return padding_; }
  void SetPadding(glm::vec4 p) { padding_ = p; }
  RowAlignment Alignment() const { return alignment_; }
  void SetAlignment(RowAlignment a) { alignment_ = a; }

  // The child's rectangle inside rowRect (the row node's own rectangle); nullopt for a node
  // that takes no part (inactive, no UiBox, or not a child of this node).
  std::optional<UiRect> SlotOf(const Node& child, const UiRect& rowRect) const;

  static void Describe(FieldList<LayoutRow>& f);

 private:
  float spacing_ = 0.0f;
  glm::vec4 padding_{0.0f};
  RowAlignment alignment_ = RowAlignment::Left;
};

}  // namespace Ostrel::Platform
