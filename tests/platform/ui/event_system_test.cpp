/*
 * Checks how EventSystem turns finger and mouse input into button presses and clicks, and which UI
 * element counts as lying under a point. The fixture builds a scene with an event system and a
 * canvas, and Frame runs one game frame over it. Tests queue input, run frames, then read click
 * counters, pressed states and IsFingerOverControl. Input, Time and Screen are shared by the whole
 * process, so the fixture resets them around each test. Positions are laid out in canvas units and
 * converted with Px before they go to Input.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Platform {
namespace {

// A half-size screen (scale 0.5), so canvas units and pixels differ and a mix-up shows.
class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::Reset();
    Screen::SetSize(540, 960);
    scene.CreateNode("EventSystem")->AddComponent<EventSystem>();
    canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override {
    Input::Reset();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  // A box with its bottom-left corner at min (canvas units).
  Node* Box(const char* name, Node* parent, glm::vec2 min, glm::vec2 size) {
    Node* n = scene.CreateNode(name, parent);
    auto* rt = n->AddComponent<UiBox>();
    // With both anchors and the pivot at zero, the anchor offset is the bottom-left corner itself,
    // and scaling keeps that corner in place.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchorOffset(min);
    rt->SetBoxSize(size);
    return n;
  }
  // The handler keeps the clicks pointer, so the counter has to live as long as the button can be
  // clicked. A button placed at {100, 100} covers x 100 to 300 and y 100 to 200.
  Button* AddButton(const char* name, glm::vec2 min, int* clicks, Node* parent = nullptr) {
    Node* n = Box(name, parent ? parent : canvas, min, {200, 100});
    n->AddComponent<Image>();
    auto* b = n->AddComponent<Button>();
    b->AddHandler([clicks] { ++*clicks; });
    return b;
  }
  // Input is taken in before Process so that it acts on this frame's touches. Destroyed nodes are
  // flushed last, after the updates and routines have run.
  void Frame() {
    Input::BeginFrame();
    Time::BeginFrame(1.0f / 60.0f);
    scene.RunStarts();
    EventSystem::Process(scene);
    scene.RunUpdates();
    scene.Routines().Tick();
    scene.FlushDestroyed();
  }
  EventSystem* Events() { return EventSystem::Current(); }

  Scene scene{"ui"};
  Node* canvas = nullptr;
};

// Screen pixels of a canvas point on the half-size screen.
glm::vec2 Px(float x, float y) {
  return {x * 0.5f, y * 0.5f};
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameInteractableButton) {
  // In canvas units (150, 150) lies on the button, (150, 350) on the other one and (500, 150) on
  // neither.
  struct Case {
    const char* what;
    bool interactable;
    glm::vec2 down, up;
    bool sameFrame;
    int clicks;
  } cases[] = {
      {"down and up on it", true, Px(150, 150), Px(160, 160), false, 1},
      {"tap within one frame", true, Px(150, 150), Px(150, 150), true, 1},
      {"not interactable", false, Px(150, 150), Px(150, 150), false, 0},
      {"moved off before release", true, Px(150, 150), Px(500, 150), false, 0},
      {"went down elsewhere", true, Px(500, 150), Px(150, 150), false, 0},
      {"went down on the other button", true, Px(150, 350), Px(150, 150), false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int clicks = 0, otherClicks = 0;
    Button* b = AddButton("Button", {100, 100}, &clicks);
    AddButton("Other", {100, 300}, &otherClicks);
    scene.Activate();
    b->SetInteractable(k.interactable);
    Input::FingerDown(1, k.down);
    // For a tap within one frame no frame runs in between, so Process meets the press and the
    // release together.
    if (!k.sameFrame) {
      Frame();
      Input::FingerMove(1, k.up);
      Frame();
    }
    Input::FingerUp(1, k.up);
    Frame();
    // A second frame without new input shows that the click is not repeated.
    Frame();
    EXPECT_EQ(clicks, k.clicks);
    EXPECT_EQ(otherClicks, 0);
    // Going backwards keeps the remaining indices right even if a child leaves the list at once.
    // The next case puts its buttons on the same spots, so none may stay.
    for (int i = canvas->ChildCount() - 1; i >= 0; --i) scene.Destroy(canvas->GetChild(i));
    scene.FlushDestroyed();
  }
}

TEST_F(EventSystemTest, PressedLookLastsWhileTheFingerHoldsTheButton) {
  int clicks = 0;
  Button* b = AddButton("Button", {100, 100}, &clicks);
  scene.Activate();
  Input::FingerDown(1, Px(150, 150));
  Frame();
  EXPECT_TRUE(b->IsPressed());
  Input::FingerMove(1, Px(900, 900));  // dragged off: still held, released without a click
  Frame();
  EXPECT_TRUE(b->IsPressed());
  Input::FingerUp(1, Px(900, 900));
  Frame();
  EXPECT_FALSE(b->IsPressed());
  EXPECT_EQ(clicks, 0);
  b->SetInteractable(false);
  // A button that cannot be used is drawn at half opacity.
  EXPECT_EQ(b->Tint().a, 0.5f);
}

TEST_F(EventSystemTest, PointerOverControlIsPerFinger) {
  int clicks = 0;
  AddButton("Button", {100, 100}, &clicks);
  Node* marked = Box("Marked", canvas, {500, 500}, {100, 100});
  // An image without a button counts only when it is marked as a raycast target; \"Decor\" below
  // is left unmarked for contrast.
  marked->AddComponent<Image>()->SetRaycastTarget(true);
  Box("Decor", canvas, {700, 700}, {100, 100})->AddComponent<Image>();
  Node* hidden = Box("Hidden", canvas, {100, 1000}, {100, 100});
  hidden->AddComponent<Button>();
  hidden->SetActive(false);
  scene.Activate();

  struct Case {
    const char* what;
    glm::vec2 at;
    bool over;
  } cases[] = {
      {"on the button", Px(150, 150), true},
      {"on the road", Px(900, 900), false},
      {"on an image marked as target", Px(550, 550), true},
      {"on a decorative image", Px(750, 750), false},
      {"on an inactive button", Px(150, 1050), false},
  };
  // All five fingers are down in the same frame, so an answer kept for one finger and given to
  // another would show.
  for (int i = 0; i < 5; ++i) Input::FingerDown(10 + i, cases[i].at);
  Frame();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(Events()->IsFingerOverControl(10 + i), cases[i].over);
  }
  EXPECT_FALSE(Events()->IsFingerOverControl(99));  // no such finger
}

// The over-control test finds its answer without the raycast's walk of the canvas trees; it has
// to give the raycast's answer whatever changes under a finger that stays put.
TEST_F(EventSystemTest, PointerOverControlFollowsTheUiUnderAHeldFinger) {
  int clicks = 0;
  Button* b = AddButton("Button", {100, 100}, &clicks);
  // The button starts hidden, as do the popup and the outer canvas, so the first step finds
  // nothing of this scene under the finger.
  b->GetNode()->SetActive(false);
  Node* popup = scene.CreateNode("Popup");
  popup->AddComponent<Canvas>()->SetSortOrder(5);
  Box("Shade", popup, {0, 0}, {1080, 1920})->AddComponent<Image>()->SetRaycastTarget(true);
  popup->SetActive(false);
  // A button inside a canvas that sits in another one.
  Node* outer = scene.CreateNode("Outer");
  auto* outerCanvas = outer->AddComponent<Canvas>();
  Node* inner = scene.CreateNode("Inner", outer);
  inner->AddComponent<Canvas>();
  AddButton("Nested", {100, 100}, &clicks, inner);
  outer->SetActive(false);
  // Another scene's UI under the same spot never counts.
  Scene other("other");
  Node* otherCanvas = other.CreateNode("Canvas");
  otherCanvas->AddComponent<Canvas>();
  Node* otherButton = other.CreateNode("Button", otherCanvas);
  otherButton->AddComponent<UiBox>()->SetBoxSize({4000, 4000});
  otherButton->AddComponent<Button>();
  other.Activate();
  scene.Activate();
  // This one point lies inside the button, the popup's shade, the nested button and the other
  // scene's huge box, so each step decides only which of them counts.
  const glm::vec2 at = Px(150, 150);
  Input::FingerDown(1, at);
  Frame();

  Node* button = b->GetNode();
  // The steps build on each other and cannot be reordered. For instance, the control stays
  // disabled from the third step on, and the later hits on the button come from its image being a
  // target.
  struct Step {
    const char* what;
    std::function<void()> change;
    bool over;
  } steps[] = {
      {"nothing but another scene's button there", [] {}, false},
      {"a button appears", [&] { button->SetActive(true); }, true},
      {"its control is disabled", [&] { b->SetEnabled(false); }, false},
      {"its image becomes a target", [&] { button->GetComponent<Image>()->SetRaycastTarget(true); },
       true},
      {"it moves away",
       [&] {
         button->GetComponent<UiBox>()->SetAnchorOffset({600, 600});
       },
       false},
      {"it moves back",
       [&] {
         button->GetComponent<UiBox>()->SetAnchorOffset({100, 100});
       },
       true},
      {"it shrinks",
       [&] {
         // Scaling about the bottom-left corner leaves 20 by 10 units, from (100, 100) to (120,
         // 110), which no longer reaches (150, 150).
         button->SetLocalScale({0.1f, 0.1f, 1.0f});
       },
       false},
      {"it goes away", [&] { button->SetActive(false); }, false},
      {"a popup opens", [&] { popup->SetActive(true); }, true},
      {"the popup's canvas is switched off",
       [&] { popup->GetComponent<Canvas>()->SetEnabled(false); }, false},
      {"the popup closes", [&] { popup->SetActive(false); }, false},
      {"a nested canvas shows a button", [&] { outer->SetActive(true); }, true},
      {"its outer canvas is switched off", [&] { outerCanvas->SetEnabled(false); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // No frame runs between the change and the question, so the answer must follow the scene at
    // once and not wait for the next Process.
    step.change();
    EXPECT_EQ(Events()->IsFingerOverControl(1), step.over);
    EXPECT_EQ(Events()->Raycast(at) != nullptr, step.over);
  }
}

TEST_F(EventSystemTest, TopMostElementTakesThePress) {
  int under = 0, over = 0, onTop = 0;
  AddButton("Under", {100, 100}, &under);
  AddButton("Over", {150, 100}, &over);  // later sibling: drawn above Under
  Node* popup = scene.CreateNode("Popup");
  popup->AddComponent<Canvas>()->SetSortOrder(5);
  AddButton("PopupButton", {400, 100}, &onTop, popup);
  // A later top-level canvas with a lower sort order stays below.
  Node* back = scene.CreateNode("Back");
  back->AddComponent<Canvas>()->SetSortOrder(-1);
  int behind = 0;
  AddButton("BackButton", {400, 100}, &behind, back);
  scene.Activate();

  // x 175 lies in both Under (100 to 300) and Over (150 to 350); x 450 lies in both PopupButton
  // and BackButton (400 to 600). Each press may reach only the upper one.
  for (glm::vec2 p : {Px(175, 150), Px(450, 150)}) {
    Input::FingerDown(1, p);
    Input::FingerUp(1, p);
    Frame();
  }
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);
  EXPECT_EQ(onTop, 1);
  EXPECT_EQ(behind, 0);
}

TEST_F(EventSystemTest, LabelInsideAButtonPressesItAndAnImageAboveBlocksIt) {
  int clicks = 0;
  Button* b = AddButton("Button", {100, 100}, &clicks);
  // The label covers the button's corner up to (150, 150), so it is the element hit at (110, 110),
  // and the press has to pass to the button that is its parent.
  Box("Label", b->GetNode(), {0, 0}, {50, 50})->AddComponent<Text>()->SetRaycastTarget(true);
  scene.Activate();
  Input::FingerDown(1, Px(110, 110));
  Input::FingerUp(1, Px(110, 110));
  Frame();
  EXPECT_EQ(clicks, 1);

  // The shade is a later sibling of the button and not its child, so it takes the press and has no
  // button to hand it to.
  Box("Shade", canvas, {0, 0}, {1080, 1920})->AddComponent<Image>()->SetRaycastTarget(true);
  Input::FingerDown(1, Px(110, 110));
  Input::FingerUp(1, Px(110, 110));
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, UiWorksWhilePaused) {
  int clicks = 0;
  Button* b = AddButton("Button", {100, 100}, &clicks);
  scene.Activate();
  Time::SetTimeScale(0.0f);
  const glm::vec2 centre = EventSystem::ScreenCenterOf(b->GetNode());
  // The middle of the button is (100 + 200 / 2, 100 + 100 / 2) = (200, 150) in canvas units, and
  // the function returns it in pixels.
  EXPECT_EQ(centre, Px(200, 150));
  Input::FingerDown(1, centre);
  Frame();
  Input::FingerUp(1, centre);
  Frame();
  EXPECT_EQ(clicks, 1);
  // TearDown does not touch Time, so the scale is put back here.
  Time::SetTimeScale(1.0f);
}

TEST_F(EventSystemTest, MouseClickCountsOnceEvenWithItsTouchEcho) {
  int clicks = 0;
  Button* b = AddButton("Button", {100, 100}, &clicks);
  scene.Activate();
  const glm::vec2 c = EventSystem::ScreenCenterOf(b->GetNode());
  Input::MouseDown(c);
  Frame();
  EXPECT_TRUE(Events()->IsFingerOverControl(Input::kMouseFingerId));
  Input::MouseUp(c);
  Frame();
  // The second round reports the same press as a touch and as a mouse click. It may add only one,
  // which makes two with the plain mouse click before it.
  Input::FingerDown(2, c);
  Input::MouseDown(c);
  Frame();
  Input::FingerUp(2, c);
  Input::MouseUp(c);
  Frame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, HeldButtonThatGoesAwayNeverClicks) {
  int clicks = 0;
  Button* hiddenWhileHeld = AddButton("A", {100, 100}, &clicks);
  AddButton("B", {100, 300}, &clicks);
  scene.Activate();
  Input::FingerDown(1, Px(150, 150));
  Input::FingerDown(2, Px(150, 350));
  Frame();
  hiddenWhileHeld->GetNode()->SetActive(false);
  // The hold ends as soon as the node is hidden, before any frame has run.
  EXPECT_FALSE(hiddenWhileHeld->IsHeld());
  scene.Destroy(canvas->Find("B"));
  Frame();  // B is freed while finger 2 still holds it
  // The button is visible again under the finger by the time of the release, but the hold was
  // lost, so this must not count as a click.
  hiddenWhileHeld->GetNode()->SetActive(true);
  Input::FingerUp(1, Px(150, 150));
  Input::FingerUp(2, Px(150, 350));
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ProcessDoesNothingWithoutAnEventSystem) {
  Scene bare("bare");
  Node* c = bare.CreateNode("Canvas");
  c->AddComponent<Canvas>();
  int clicks = 0;
  Node* n = bare.CreateNode("Button", c);
  n->AddComponent<UiBox>();
  n->AddComponent<Button>()->AddHandler([&] { ++clicks; });
  bare.Activate();
  const glm::vec2 p = EventSystem::ScreenCenterOf(n);
  Input::FingerDown(1, p);
  Input::FingerUp(1, p);
  // Frame would drive the fixture's own scene, so the two calls that matter are made by hand on
  // the bare one.
  Input::BeginFrame();
  EventSystem::Process(bare);
  EXPECT_EQ(clicks, 0);
}

// The only event system in existence is in charge of its own scene, never of another one.
TEST_F(EventSystemTest, AnotherScenesEventSystemDoesNotTakeItsInput) {
  int clicks = 0;
  AddButton("Ok", {100, 100}, &clicks);
  scene.Activate();
  Frame();
  // Makes sure that an event system is current; otherwise the zero clicks below would prove
  // nothing.
  ASSERT_NE(Events(), nullptr);
  Scene bare("bare");
  bare.Activate();
  Input::FingerDown(1, Px(150, 150));
  Input::FingerUp(1, Px(150, 150));
  Input::BeginFrame();
  EventSystem::Process(bare);
  EXPECT_EQ(clicks, 0);
  // No new BeginFrame comes in between, so the same tap is still there for its own scene.
  // Processing the bare scene must not have used it up.
  EventSystem::Process(scene);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Ostrel::Platform
