#include "platform/ui/ui_layout_row.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"

namespace Ostrel::Platform {
namespace {

// A row 1000 wide and 200 high at canvas (0, 0), with three icons 100, 200 and 100 wide.
class LayoutRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    Node* n = scene.CreateNode("Row", canvas);
    auto* rt = n->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({1000, 200});
    row = n->AddComponent<LayoutRow>();
    row->SetSpacing(10);
    row->SetPadding({20, 40, 30, 10});  // left, right, top, bottom
    for (float w : {100.0f, 200.0f, 100.0f}) {
      auto* icon = scene.CreateNode("Icon", n)->AddComponent<RectTransform>();
      icon->SetSizeDelta({w, 50});
      icon->SetAnchoredPosition({999, 999});  // ignored inside a row
      icons.push_back(icon);
    }
  }
  float X(int i) const { return icons[i]->CanvasRect().min.x; }

  Scene scene{"ui"};
  LayoutRow* row = nullptr;
  std::vector<RectTransform*> icons;
};

TEST_F(LayoutRowTest, PlacesActiveChildrenLeftToRightInsideThePadding) {
  EXPECT_EQ(icons[0]->CanvasRect(), (UiRect{{20, 65}, {100, 50}}));  // centred in 10..170
  EXPECT_EQ(X(1), 130);
  EXPECT_EQ(X(2), 340);

  icons[1]->GetNode()->SetActive(false);  // a hidden icon leaves no gap
  EXPECT_EQ(X(2), 130);
}

TEST_F(LayoutRowTest, AlignmentShiftsTheWholeRow) {
  // Content is 420 wide in 940 of room starting at 20.
  struct Case {
    RowAlignment a;
    float first;
  } cases[] = {{RowAlignment::Left, 20}, {RowAlignment::Center, 280}, {RowAlignment::Right, 540}};
  for (const Case& k : cases) {
    row->SetAlignment(k.a);
    EXPECT_EQ(X(0), k.first);
    EXPECT_EQ(X(2), k.first + 320);
  }
}

}  // namespace
}  // namespace Ostrel::Platform
