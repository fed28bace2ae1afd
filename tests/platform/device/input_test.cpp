/*
 * Checks the input module by feeding raw finger and mouse events, publishing them with BeginFrame,
 * and reading back the touches, pointer position, button state and frame events. The input state
 * is global, so the fixture resets it before and after each test. Whatever is fed stays out of
 * sight until the next BeginFrame, and that same call moves older touches on from Began to
 * Stationary or from Ended to gone.
 */
#include "platform/device/input.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Ostrel::Platform::Input {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  // Collects the phases in index order, so comparing with a one-element vector checks the touch
  // count as well as the phase.
  static std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> out;
    for (int i = 0; i < TouchCount(); ++i) out.push_back(GetTouch(i).phase);
    return out;
  }
};

using P = TouchPhase;

TEST_F(InputTest, FingerPhasesFollowTheFrames) {
  FingerDown(4, {10, 20});
  BeginFrame();
  EXPECT_EQ(Phases(), std::vector<P>{P::Began});
  EXPECT_EQ(GetTouch(0).fingerId, 4);
  EXPECT_TRUE(GetMouseButton(0));
  EXPECT_FALSE(GetMouseButton(1));

  BeginFrame();
  EXPECT_EQ(Phases(), std::vector<P>{P::Stationary});

  FingerMove(4, {30, 40});
  BeginFrame();
  EXPECT_EQ(Phases(), std::vector<P>{P::Moved});
  EXPECT_EQ(MousePosition(), glm::vec2(30, 40));

  FingerUp(4, {35, 45});
  BeginFrame();
  EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
  EXPECT_EQ(GetTouch(0).position, glm::vec2(35, 45));
  EXPECT_FALSE(GetMouseButton(0));

  // An ended touch is listed for one frame with its final position, and the next BeginFrame
  // removes it.
  BeginFrame();
  EXPECT_EQ(TouchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsBeganThenEnded) {
  FingerDown(1, {5, 5});
  FingerUp(1, {5, 5});
  BeginFrame();
  EXPECT_EQ(Phases(), std::vector<P>{P::Began});
  ASSERT_EQ(FrameEvents().size(), 2u);
  EXPECT_EQ(FrameEvents()[0].kind, PointerEventKind::Down);
  EXPECT_EQ(FrameEvents()[1].kind, PointerEventKind::Up);
  // Both events were delivered in the first frame, but the Ended phase is held back until this
  // one. Code that polls phases therefore sees the press and the release, while the event list is
  // not repeated.
  BeginFrame();
  EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
  EXPECT_TRUE(FrameEvents().empty());
  BeginFrame();
  EXPECT_EQ(TouchCount(), 0);
}

TEST_F(InputTest, TouchesKeepTheirIdsAndOrderAndThePointerIsTheFirst) {
  FingerDown(7, {1, 1});
  FingerDown(2, {9, 9});
  BeginFrame();
  FingerUp(7, {1, 1});
  FingerMove(2, {8, 8});
  // The lifted finger 7 keeps index 0 for its Ended frame. Finger 2 moves up to index 0, and
  // becomes the pointer, only in the frame after.
  BeginFrame();
  ASSERT_EQ(TouchCount(), 2);
  EXPECT_EQ(GetTouch(0).fingerId, 7);
  EXPECT_EQ(GetTouch(1).fingerId, 2);
  EXPECT_EQ(FindTouch(2)->phase, P::Moved);
  EXPECT_EQ(FindTouch(3), nullptr);
  EXPECT_TRUE(GetMouseButton(0));  // finger 2 is still down
  BeginFrame();
  ASSERT_EQ(TouchCount(), 1);
  EXPECT_EQ(GetTouch(0).fingerId, 2);
  EXPECT_EQ(MousePosition(), glm::vec2(8, 8));
  EXPECT_THROW(GetTouch(1), std::out_of_range);
  EXPECT_THROW(GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, MouseActsAsFingerZeroOnlyWhileHeld) {
  MouseMove({100, 200});
  BeginFrame();
  EXPECT_EQ(TouchCount(), 0);
  EXPECT_FALSE(GetMouseButton(0));
  EXPECT_EQ(MousePosition(), glm::vec2(100, 200));

  MouseDown({100, 200});
  MouseMove({110, 200});
  BeginFrame();
  ASSERT_EQ(TouchCount(), 1);
  EXPECT_EQ(GetTouch(0).fingerId, kMouseFingerId);
  EXPECT_TRUE(GetMouseButton(0));
  EXPECT_EQ(MousePosition(), glm::vec2(110, 200));

  MouseUp({120, 200});
  BeginFrame();
  EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
  BeginFrame();
  EXPECT_EQ(TouchCount(), 0);
  EXPECT_EQ(MousePosition(), glm::vec2(120, 200));
}

TEST_F(InputTest, MouseEchoOfARealTouchIsNotCountedTwice) {
  // A touch screen reports the finger and then a synthesised mouse press at the same spot.
  FingerDown(3, {50, 60});
  MouseDown({50, 60});
  MouseMove({55, 60});
  FingerMove(3, {55, 60});
  BeginFrame();
  ASSERT_EQ(TouchCount(), 1);
  EXPECT_EQ(GetTouch(0).fingerId, 3);
  // Four calls leave one event, the finger's Down: the echoed press adds none, and neither do the
  // moves.
  EXPECT_EQ(FrameEvents().size(), 1u);

  FingerUp(3, {55, 60});
  MouseUp({55, 60});
  BeginFrame();
  ASSERT_EQ(FrameEvents().size(), 1u);
  EXPECT_EQ(FrameEvents()[0].fingerId, 3);
}

TEST_F(InputTest, RealFingerTakesOverFromTheMouse) {
  MouseDown({1, 1});
  BeginFrame();
  // A real finger ends the touch held by the mouse, so this frame lists two touches, one ending
  // and one beginning.
  FingerDown(5, {2, 2});
  BeginFrame();
  ASSERT_EQ(TouchCount(), 2);
  EXPECT_EQ(FindTouch(kMouseFingerId)->phase, P::Ended);
  EXPECT_EQ(FindTouch(5)->phase, P::Began);
  MouseUp({1, 1});  // already lifted: no second release
  BeginFrame();
  EXPECT_TRUE(FrameEvents().empty());
}

TEST_F(InputTest, PressingAFingerThatIsStillDownLiftsItFirst) {
  FingerDown(1, {1, 1});
  BeginFrame();
  // The second press stands in for a lost release. Events show Up before Down so that they stay
  // paired, while the touch itself goes straight to Began at the new position.
  FingerDown(1, {9, 9});
  BeginFrame();
  ASSERT_EQ(FrameEvents().size(), 2u);
  EXPECT_EQ(FrameEvents()[0].kind, PointerEventKind::Up);
  EXPECT_EQ(FrameEvents()[1].kind, PointerEventKind::Down);
  EXPECT_EQ(FindTouch(1)->phase, P::Began);
  EXPECT_EQ(FindTouch(1)->position, glm::vec2(9, 9));
}

TEST_F(InputTest, EventsFedDuringAFrameWaitForTheNextOne) {
  BeginFrame();
  FingerDown(1, {1, 1});
  MouseMove({4, 4});
  EXPECT_EQ(TouchCount(), 0);
  EXPECT_TRUE(FrameEvents().empty());
  EXPECT_EQ(MousePosition(), glm::vec2(0, 0));
  BeginFrame();
  EXPECT_EQ(TouchCount(), 1);
}

}  // namespace
}  // namespace Ostrel::Platform::Input
