/*
 * Builds small scenes in memory, activates them and compares the JSON that DumpUi returns with
 * what was put in, then checks that WriteUiDump throws for a path it cannot write. The time scale
 * is static state that ends up in the dump, so the tests that read a dump reset it first.
 */
#include "app/ui_dump.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Kv::App {
namespace {

TEST(UiDumpTest, ListsCanvasNodesInHierarchyOrderWithTheirWidgets) {
  Platform::Time::Reset();
  Platform::Scene scene("home");
  scene.CreateNode("World");  // outside any canvas: not UI
  Platform::Node* canvas = scene.CreateNode("Canvas");
  canvas->AddComponent<Platform::Canvas>();
  Platform::Node* home = scene.CreateNode("Home", canvas);
  home->AddComponent<Platform::Text>()->SetText("Level 1");
  Platform::Node* play = scene.CreateNode("Play", home);
  play->AddComponent<Platform::Image>()->SetFillAmount(0.3f);
  play->AddComponent<Platform::Button>()->SetInteractable(false);
  Platform::Node* popup = scene.CreateNode("Popup", canvas);
  scene.CreateNode("Sound", popup)->AddComponent<Platform::Slider>()->SetValue(0.7f);
  popup->SetActive(false);
  scene.Activate();
  // Set after activation and still expected as 0.0, so the dump has to read the scale at the
  // moment it is made.
  Platform::Time::SetTimeScale(0.0f);

  // Comparing whole text also fixes key order and number format: 0.3f must print as 0.3, not as
  // the longer double it widens to. Sound is active itself but stays listed as not visible,
  // because its parent Popup is off.
  const std::string expected =
      R"({"sceneIndex":0,"timeScale":0.0,"nodes":[)"
      R"({"path":"Canvas","visible":true},)"
      R"({"path":"Canvas/Home","visible":true,"text":"Level 1"},)"
      R"({"path":"Canvas/Home/Play","visible":true,"interactable":false,"fill":0.3},)"
      R"({"path":"Canvas/Popup","visible":false},)"
      R"({"path":"Canvas/Popup/Sound","visible":false,"interactable":true,"value":0.7}]})";
  EXPECT_EQ(DumpUi(scene, 0).dump(), expected);
  // The scale is static and would otherwise stay 0 for later tests in the process.
  Platform::Time::Reset();
}

// The rect is where the node is drawn in canvas units, so a picture test can find it on screen.
TEST(UiDumpTest, NodesWithARectTransformCarryTheirCanvasRect) {
  Platform::Time::Reset();
  Platform::Scene scene("home");
  Platform::Node* canvas = scene.CreateNode("Canvas");
  canvas->AddComponent<Platform::Canvas>();
  Platform::Node* button = scene.CreateNode("Button", canvas);
  auto* rect = button->AddComponent<Platform::RectTransform>();
  // With anchors and pivot at 0, the anchored position is the rect's lower corner and the size
  // delta its full size, so the four numbers come out unchanged.
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({0.0f, 0.0f});
  rect->SetPivot({0.0f, 0.0f});
  rect->SetAnchoredPosition({40.0f, 60.0f});
  rect->SetSizeDelta({200.0f, 80.5f});
  scene.Activate();

  const auto nodes = DumpUi(scene, 0)["nodes"];
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_FALSE(nodes[0].contains("rect"));
  EXPECT_EQ(nodes[1]["rect"].dump(), "[40.0,60.0,200.0,80.5]");
}

TEST(UiDumpTest, UnwritablePathIsAnErrorNamingIt) {
  Platform::Scene scene("home");
  try {
    WriteUiDump(scene, 0, "/nonexistent/dir/ui.json");
    // Reached only if nothing was thrown, which would otherwise pass silently.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/dir/ui.json"), std::string::npos);
  }
}

}  // namespace
}  // namespace Ostrel::Kv::App
