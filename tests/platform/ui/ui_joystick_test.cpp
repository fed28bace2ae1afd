/*
 * Drives a Joystick with simulated fingers and checks the direction it reports and the handle it
 * moves. Touches go into the global Input state, and Frame hands them to the scene through the
 * EventSystem, so a touch counts only after the next Frame. Input and Screen outlive the fixture,
 * which is why both are reset.
 */
#include "platform/ui/ui_joystick.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace Ostrel::Platform {
namespace {

// A 400 x 400 joystick centred at canvas (540, 400), on a half-size screen: centre (270, 200)
// and half size 100 in pixels.
class JoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Screen::SetSize(540, 960);
    scene.CreateNode("EventSystem")->AddComponent<EventSystem>();
    Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    Node* n = scene.CreateNode("Joystick", canvas);
    auto* rt = n->AddComponent<RectTransform>();
    rt->SetAnchorMin({0.5f, 0});
    rt->SetAnchorMax({0.5f, 0});
    rt->SetAnchoredPosition({0, 400});
    rt->SetSizeDelta({400, 400});
    stick = n->AddComponent<Joystick>();
    scene.Activate();
  }
  void TearDown() override {
    Input::Reset();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
  void Frame() {
    // BeginFrame comes first so that Process sees the touches queued since the last frame.
    Input::BeginFrame();
    EventSystem::Process(scene);
  }
  static void ExpectVec(glm::vec2 a, glm::vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
  }

  Scene scene{"ui"};
  Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DirectionIsTheOffsetOverTheHalfSizeWithinTheUnitCircle) {
  stick->SetDeadZone(0.2f);
  struct Case {
    const char* what;
    glm::vec2 at;
    glm::vec2 dir;
  } cases[] = {
      {"half way right", {320, 200}, {0.5f, 0}},
      {"at the top edge", {270, 300}, {0, 1}},
      {"far outside, clamped", {670, 500}, {0.8f, 0.6f}},
      {"inside the dead zone", {280, 205}, {0, 0}},
  };
  // The press lands on the joystick; later moves of the same finger keep steering it, even far
  // outside its rectangle.
  Input::FingerDown(1, {270, 200});
  Frame();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Input::FingerMove(1, k.at);
    Frame();
    // (670, 500) is (400, 300) from the centre, or (4, 3) half sizes; its length of 5 scales it
    // back to (0.8, 0.6). (280, 205) gives (0.1, 0.05), about 0.11 long and under the dead zone of
    // 0.2. Beyond the zone the value is not rescaled: 0.5 stays 0.5.
    ExpectVec(stick->Direction(), k.dir);
  }
}

TEST_F(JoystickTest, HandleFollowsWhileHeldAndRecentresOnRelease) {
  auto* handle = scene.CreateNode("Handle", stick->GetNode())->AddComponent<RectTransform>();
  stick->SetHandle(handle);
  // Handle offsets are in the joystick's own units (canvas units here): half size 200.
  stick->SetHandleRange(0.5f);
  Input::FingerDown(1, {320, 200});
  Frame();
  ExpectVec(stick->Direction(), {0.5f, 0});
  // Direction 0.5 times half size 200 times range 0.5 is 50.
  ExpectVec(handle->AnchoredPosition(), {50, 0});
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject(1));

  Input::FingerUp(1, {320, 200});
  Frame();
  ExpectVec(stick->Direction(), {0, 0});
  ExpectVec(handle->AnchoredPosition(), {0, 0});
}

TEST_F(JoystickTest, HidingTheJoystickWhileHeldReleasesIt) {
  Input::FingerDown(1, {370, 200});
  Frame();
  ExpectVec(stick->Direction(), {1, 0});
  stick->GetNode()->SetActive(false);
  // No Frame runs in between: deactivating the node clears the direction at once.
  ExpectVec(stick->Direction(), {0, 0});
  // The finger is still down, and at the top edge it would give (0, 1) if the joystick were still
  // held.
  Input::FingerMove(1, {270, 300});
  Frame();
  ExpectVec(stick->Direction(), {0, 0});
}

}  // namespace
}  // namespace Ostrel::Platform
