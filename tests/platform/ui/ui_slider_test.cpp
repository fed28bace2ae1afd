/*
 * Checks a slider driven in two ways: by setters, and by simulated fingers that the event system
 * turns into presses and drags. The fixture builds one slider on a canvas and records the values
 * its listener reports, so tests can compare the sequence of notifications as well as the final
 * value. Finger calls change shared input state, and the slider responds once Frame() has
 * processed it.
 */
#include "platform/ui/ui_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/scene.h"
#include "platform/device/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace Ostrel::Platform {
namespace {

// A slider spanning canvas x 100..500 at the bottom-left of the reference screen.
class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    scene.CreateNode("EventSystem")->AddComponent<EventSystem>();
    Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    Node* n = scene.CreateNode("Slider", canvas);
    auto* rt = n->AddComponent<RectTransform>();
    // Anchors and pivot all sit at the corner, so position and size are plain canvas units and a
    // pointer at x gives (x - 100) / 400.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({100, 100});
    rt->SetSizeDelta({400, 40});
    slider = n->AddComponent<Slider>();
    slider->AddListener([this](float v) { changes.push_back(v); });
    scene.Activate();
  }
  void TearDown() override { Input::Reset(); }
  void Frame() {
    Input::BeginFrame();
    EventSystem::Process(scene);
  }

  Scene scene{"ui"};
  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, SettingFromCodeNotifiesOnlyRealChanges) {
  slider->SetValue(0.25f);
  slider->SetValue(0.25f);
  slider->SetValue(3.0f);  // clamped to 1
  slider->SetValue(1.0f);
  slider->SetValue(-1.0f);
  // Five calls give three reports: the repeated 0.25 is dropped, and 3.0 is stored as 1, which
  // makes the following 1.0 a repeat.
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f, 0.0f}));
  EXPECT_EQ(slider->Value(), 0.0f);
}

TEST_F(SliderTest, RangeChangeReclampsTheValue) {
  slider->SetValue(0.8f);
  slider->SetRange(0.0f, 0.5f);
  EXPECT_EQ(slider->Value(), 0.5f);
  EXPECT_EQ(changes.back(), 0.5f);
  // A range of zero width leaves nothing to divide by; the normalized value must come out as 0,
  // not NaN.
  slider->SetRange(2.0f, 2.0f);
  EXPECT_EQ(slider->NormalizedValue(), 0.0f);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointerX) {
  Input::FingerDown(1, {200, 120});  // a quarter along
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  Input::FingerMove(1, {1000, 900});  // far off the slider: still dragging, clamped
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  Input::FingerMove(1, {0, 0});
  Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  Input::FingerUp(1, {0, 0});
  Frame();
  Input::FingerDown(2, {900, 900});  // a press elsewhere does not move it
  Input::FingerMove(2, {300, 120});
  Frame();
  // Finger 2 went down off the slider, so dragging it to x 300 must not add a fourth entry of 0.5.
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f, 0.0f}));

  slider->SetInteractable(false);
  Input::FingerDown(3, {300, 120});
  Frame();
  EXPECT_EQ(slider->Value(), 0.0f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  Node* n = slider->GetNode();
  auto* fill = scene.CreateNode("Fill", n)->AddComponent<RectTransform>();
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({1, 1});
  auto* handle = scene.CreateNode("Handle", n)->AddComponent<RectTransform>();
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  slider->SetRange(0.0f, 2.0f);
  slider->SetValue(0.5f);
  EXPECT_EQ(fill->AnchorMin(), glm::vec2(0.0f, 0.0f));
  // 0.5 in the range 0..2 is 0.25 of the way, which becomes the fill's right edge and the handle's
  // x.
  EXPECT_EQ(fill->AnchorMax(), glm::vec2(0.25f, 1.0f));
  EXPECT_EQ(handle->AnchorMin(), glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(handle->AnchorMax(), glm::vec2(0.25f, 0.5f));
}

}  // namespace
}  // namespace Ostrel::Platform
