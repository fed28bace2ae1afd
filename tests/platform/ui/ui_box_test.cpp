/*
 * Checks how anchors, pivot, offset and size become a rectangle, first in canvas units and then in
 * screen pixels. The Canvas derives its scale from the global Screen size, and each UiBox resolves
 * against its parent's rectangle, so a change to the screen or to a parent shows in the next
 * CanvasRect or ScreenRect call. The fixture builds one scene with a canvas node, and Add hangs
 * boxes below it.
 */
#include "platform/ui/ui_box.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"

namespace Ostrel::Platform {
namespace {

void ExpectRect(const UiRect& r, glm::vec2 min, glm::vec2 size) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.size.x, size.x, 1e-3f);
  EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

class UiBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { canvasNode->AddComponent<Canvas>(); }
  // The screen size is global and outlives the fixture, so it is put back for the tests that
  // follow.
  void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  UiBox* Add(const char* name, Node* parent, glm::vec2 aMin, glm::vec2 aMax, glm::vec2 pivot,
             glm::vec2 pos, glm::vec2 size) {
    auto* rt = scene.CreateNode(name, parent)->AddComponent<UiBox>();
    rt->SetAnchorMin(aMin);
    rt->SetAnchorMax(aMax);
    rt->SetPivot(pivot);
    rt->SetAnchorOffset(pos);
    rt->SetBoxSize(size);
    return rt;
  }

  // Declared before canvasNode, whose initialiser creates a node in this scene; members are
  // initialised in declaration order.
  Scene scene{"ui"};
  Node* canvasNode = scene.CreateNode("Canvas");
};

TEST_F(UiBoxTest, CanvasScaleFitsTheReferenceAreaOnEveryScreen) {
  const Canvas* c = canvasNode->GetComponent<Canvas>();
  struct Case {
    int w, h;
    float scale;
    glm::vec2 size;
  } cases[] = {
      {1080, 1920, 1.0f, {1080, 1920}},          // the reference phone
      {540, 960, 0.5f, {1080, 1920}},            // same shape, smaller
      {1080, 2400, 1.0f, {1080, 2400}},          // taller phone: width matches, extra height
      {1920, 1080, 0.5625f, {3413.333f, 1920}},  // desktop window: height matches
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.w << "x" << k.h);
    Screen::SetSize(k.w, k.h);
    // The scale is the smaller of w / 1080 and h / 1920. For 1920 x 1080 that is min(1.778,
    // 0.5625) = 0.5625, and 1920 / 0.5625 gives the canvas width of 3413.333.
    EXPECT_NEAR(c->ScaleFactor(), k.scale, 1e-5f);
    EXPECT_NEAR(c->Size().x, k.size.x, 1e-2f);
    EXPECT_NEAR(c->Size().y, k.size.y, 1e-2f);
    ExpectRect(ScreenRectOf(canvasNode), {0, 0},
               {static_cast<float>(k.w), static_cast<float>(k.h)});
  }
}

TEST_F(UiBoxTest, AnchorsPivotAndSizePlaceTheRectOnAHalfSizeScreen) {
  Screen::SetSize(540, 960);  // scale 0.5
  struct Case {
    const char* what;
    glm::vec2 aMin, aMax, pivot, pos, size;
    glm::vec2 canvasMin, canvasSize;
  } cases[] = {
      {"centred point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {440, 910},
       {200, 100}},
      {"bottom-left, pivot at its corner",
       {0, 0},
       {0, 0},
       {0, 0},
       {20, 30},
       {100, 50},
       {20, 30},
       {100, 50}},
      {"top-right, pivot at its corner",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {100, 50},
       {970, 1860},
       {100, 50}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -100},
       {20, 50},
       {1040, 1820}},
      {"bottom bar, pivot low", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 120}, {0, 10}, {1080, 120}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    UiBox* rt = Add(k.what, canvasNode, k.aMin, k.aMax, k.pivot, k.pos, k.size);
    // The size is the anchor span plus the box size, and the minimum is the anchor point plus the
    // offset less pivot times size. Top-right: (1080, 1920) + (-10, -10) - (100, 50) = (970,
    // 1860). Stretched: 1080 - 40 = 1040 wide, centred on 540, so it starts at 20.
    ExpectRect(rt->CanvasRect(), k.canvasMin, k.canvasSize);
    ExpectRect(rt->ScreenRect(), k.canvasMin * 0.5f, k.canvasSize * 0.5f);
  }
}

TEST_F(UiBoxTest, ChildrenFollowTheParentRectAndItsScaleAboutThePivot) {
  UiBox* panel = Add("Panel", canvasNode, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                     {400, 200});  // canvas (340, 860) .. (740, 1060)
  UiBox* corner = Add("Corner", panel->GetNode(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20});
  // A node without a UiBox passes the panel's rect through.
  Node* group = scene.CreateNode("Group", panel->GetNode());
  UiBox* fill = Add("Fill", group, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

  // The panel's top-right corner (740, 1060) less the box's full size, as its pivot is (1, 1).
  ExpectRect(corner->CanvasRect(), {700, 1040}, {40, 20});
  ExpectRect(fill->CanvasRect(), {340, 860}, {400, 200});

  panel->GetNode()->SetLocalScale({0.5f, 0.5f, 1});  // shrinks towards the centre (540, 960)
  ExpectRect(panel->CanvasRect(), {440, 910}, {200, 100});
  // The parent's scale also shrinks the child's own size: the panel's corner is now (640, 1010),
  // less (20, 10).
  ExpectRect(corner->CanvasRect(), {620, 1000}, {20, 10});
  ExpectRect(fill->CanvasRect(), {440, 910}, {200, 100});

  panel->GetNode()->SetLocalScale({0, 0, 1});  // a pop-in notice at its start
  EXPECT_EQ(corner->CanvasRect().size, glm::vec2(0));
}

// With no Canvas above it the scale is 1, so an offset of 10 stays 10 even on a screen where a
// canvas would halve it.
TEST_F(UiBoxTest, OutsideACanvasUnitsArePixels) {
  Screen::SetSize(540, 960);
  Node* loose = scene.CreateNode("Loose");
  UiBox* rt = Add("Box", loose, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20});
  ExpectRect(rt->ScreenRect(), {10, 10}, {20, 20});
}

}  // namespace
}  // namespace Ostrel::Platform
