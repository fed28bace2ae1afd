/*
 * Runs DesktopControls against a small HUD and checks the touches that keys, d-pad, stick and pad
 * buttons turn into. A test changes the held inputs with Set or SetStick, runs Frame, then looks
 * at the returned pointer events or at SteerAt. Frame lets the controls feed their touches first,
 * then takes the input snapshot, moves the clock and lets the event system and the scene react.
 * Input, Time and Screen are shared by the whole process, so SetUp puts them in a known state for
 * each test.
 */
#include "app/desktop_controls.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/steer_row.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"

namespace Ostrel::Kv::App {
namespace {

namespace Input = Platform::Input;

// A HUD with the grenade button low on the screen and, switched off, a popup over all of it.
class DesktopControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    Input::Reset();
    Platform::Screen::SetSize(1080, 1920);
    scene.CreateNode("EventSystem")->AddComponent<Platform::EventSystem>();
    Platform::Node* hud = scene.CreateNode("HUD");
    hud->AddComponent<Platform::Canvas>();
    // Spans (100, 100) to (300, 300), which puts the centre at (200, 200), the point the tap test
    // expects.
    grenade = Rect("GrenadeButton", hud, {100, 100}, {200, 200});
    grenade->AddComponent<Platform::Button>()->AddListener([this] { ++grenades; });
    popup = Rect("Popup", hud, {0, 0}, {1080, 1920});
    // Lets the popup catch pointers once it is switched on; the covered-screen test relies on
    // that.
    popup->GetComponent<Platform::Image>()->SetRaycastTarget(true);
    popup->SetActive(false);
    scene.Activate();
  }
  void TearDown() override { Input::Reset(); }

  // With both anchors and the pivot at the parent's (0, 0) corner, 'at' is the node's own corner
  // and 'size' its plain width and height.
  Platform::Node* Rect(const char* name, Platform::Node* parent, glm::vec2 at, glm::vec2 size) {
    Platform::Node* node = scene.CreateNode(name, parent);
    auto* rt = node->AddComponent<Platform::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    node->AddComponent<Platform::Image>();
    return node;
  }

  // Step has to come before BeginFrame, or the touches would miss this frame's events. The events
  // are returned as a copy, so a test can keep them while it runs more frames.
  std::vector<Input::PointerEvent> Frame() {
    controls.Step(&scene);
    Input::BeginFrame();
    Platform::Time::BeginFrame(1.0f / 60.0f);
    scene.RunStarts();
    Platform::EventSystem::Process(scene);
    scene.RunUpdates();
    const auto events = Input::FrameEvents();
    return {events.begin(), events.end()};
  }

  // Where the steering finger is this frame; none when it is up.
  std::optional<glm::vec2> SteerAt() const {
    const Input::Touch* t = Input::FindTouch(DesktopControls::kSteerFinger);
    // In the frame a finger lifts, its touch can still be found with the phase Ended, so that
    // counts as up too.
    if (!t || t->phase == Input::TouchPhase::Ended) return std::nullopt;
    return t->position;
  }

  Platform::Scene scene{"game"};
  DesktopControls controls;
  Platform::Node* grenade = nullptr;
  Platform::Node* popup = nullptr;
  int grenades = 0;
};

TEST_F(DesktopControlsTest, EachWayToSteerHoldsTheFingerAtThatEdgeOfAFreeRow) {
  struct Case {
    const char* what;
    ControlInput input;
    float edge;
  };
  const Case cases[] = {
      {"A", ControlInput::KeyA, kSteerRowLeft},
      {"Left", ControlInput::KeyLeft, kSteerRowLeft},
      {"d-pad left", ControlInput::PadLeft, kSteerRowLeft},
      {"D", ControlInput::KeyD, kSteerRowRight},
      {"Right", ControlInput::KeyRight, kSteerRowRight},
      {"d-pad right", ControlInput::PadRight, kSteerRowRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controls.Set(c.input, true);
    Frame();
    ASSERT_TRUE(SteerAt());
    // The edge is a fraction of the screen's width, turned into pixels here.
    EXPECT_FLOAT_EQ(SteerAt()->x, 1080.0f * c.edge);
    EXPECT_FLOAT_EQ(SteerAt()->y, *FreeSteerRow());
    // The finger must not rest on a widget, or steering would press it.
    EXPECT_FALSE(
        Platform::EventSystem::Current()->IsPointerOverGameObject(DesktopControls::kSteerFinger));
    // Let go before the next row: a left input still held would cancel a right one.
    controls.Set(c.input, false);
    Frame();
    EXPECT_FALSE(SteerAt());
  }
}

TEST_F(DesktopControlsTest, TheStickSteersPastItsDeadZoneAndOppositeWaysCancel) {
  // 0.3 lies inside the dead zone and 0.5 outside it; the sign picks the side.
  controls.SetStick(0.3f);
  Frame();
  EXPECT_FALSE(SteerAt());
  controls.SetStick(-0.5f);
  Frame();
  ASSERT_TRUE(SteerAt());
  EXPECT_FLOAT_EQ(SteerAt()->x, 1080.0f * kSteerRowLeft);
  controls.Set(ControlInput::KeyD, true);  // stick left, D right: no way wins
  Frame();
  EXPECT_FALSE(SteerAt());
  // D has been held all along, so centring the stick is enough to bring the finger back down, now
  // on the right.
  controls.SetStick(0.0f);
  Frame();
  ASSERT_TRUE(SteerAt());
  EXPECT_FLOAT_EQ(SteerAt()->x, 1080.0f * kSteerRowRight);
  // Two keys the same way: letting go of one keeps steering.
  controls.Set(ControlInput::KeyRight, true);
  controls.Set(ControlInput::KeyD, false);
  Frame();
  EXPECT_TRUE(SteerAt());
}

// An unplugged controller lets go of what it held; the keyboard keeps its own keys.
TEST_F(DesktopControlsTest, UnpluggingTheControllerStopsItsSteering) {
  // Stick and d-pad both steer right, so the release has to clear both; either one left over would
  // keep the finger down.
  controls.SetStick(1.0f);
  controls.Set(ControlInput::PadRight, true);
  Frame();
  ASSERT_TRUE(SteerAt());
  controls.ReleaseController();
  Frame();
  EXPECT_FALSE(SteerAt());
  controls.Set(ControlInput::KeyA, true);
  controls.ReleaseController();
  Frame();
  ASSERT_TRUE(SteerAt());
  EXPECT_FLOAT_EQ(SteerAt()->x, 1080.0f * kSteerRowLeft);
}

// Pressing anywhere on a full-screen popup would press the popup.
TEST_F(DesktopControlsTest, NoFingerGoesDownWhileAPopupCoversTheScreen) {
  popup->SetActive(true);
  controls.Set(ControlInput::KeyD, true);
  // No events at all, which also rules out a finger that goes down and straight up again.
  EXPECT_TRUE(Frame().empty());
  EXPECT_FALSE(SteerAt());
}

TEST_F(DesktopControlsTest, AnItemButtonTapsItsHudButtonOncePerPress) {
  controls.Set(ControlInput::PadA, true);
  const auto down = Frame();
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].fingerId, DesktopControls::kTapFinger);
  EXPECT_EQ(down[0].position, glm::vec2(200, 200));  // the button's centre
  // PadA is still held, yet the tap lifts by itself one frame after it went down, and the click
  // counts on that lift.
  const auto up = Frame();
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].kind, Input::PointerEventKind::Up);
  EXPECT_EQ(grenades, 1);
  controls.Set(ControlInput::PadA, true);  // still held: no second tap
  Frame();
  Frame();
  EXPECT_EQ(grenades, 1);
  // No frame runs between the release and the new press, so Set itself has to notice the press;
  // comparing the held state from one Step to the next would miss it.
  controls.Set(ControlInput::PadA, false);
  controls.Set(ControlInput::PadA, true);
  Frame();
  Frame();
  EXPECT_EQ(grenades, 2);
  // The health kit's button is not in this scene: nothing is pressed.
  controls.Set(ControlInput::PadB, true);
  EXPECT_TRUE(Frame().empty());
}

TEST(ControlKeyNamedTest, KnowsTheSteeringKeysByTheirNames) {
  EXPECT_EQ(ControlKeyNamed("A"), ControlInput::KeyA);
  EXPECT_EQ(ControlKeyNamed("D"), ControlInput::KeyD);
  EXPECT_EQ(ControlKeyNamed("Left"), ControlInput::KeyLeft);
  EXPECT_EQ(ControlKeyNamed("Right"), ControlInput::KeyRight);
  // Names match by exact case, and a name outside the steering keys gives no input.
  EXPECT_FALSE(ControlKeyNamed("a"));
  EXPECT_FALSE(ControlKeyNamed("Escape"));
  EXPECT_FALSE(ControlKeyNamed(""));
}

}  // namespace
}  // namespace Ostrel::Kv::App
