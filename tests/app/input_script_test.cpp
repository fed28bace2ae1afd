/*
 * Checks input scripts, one JSON object per line, from their parsing to their effect on a scene.
 * The parse tests look at the events and at errors that name the file and line. InputScriptTest
 * then plays scripts frame by frame against a canvas with one button. Within a frame the script
 * steps first, the controls second, and the input snapshot follows, so what the script feeds
 * reaches the UI in that same frame. Mistakes in the text and failures during play both arrive as
 * InputScriptError.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/steer_row.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"

namespace Ostrel::Kv::App {
namespace {

// Gives the parser its scene indices. -1 means the name is unknown, which the parser reports as
// "no scene named".
int SceneOf(const std::string& name) {
  return name == "home" ? 0 : name == "game" ? 1 : -1;
}

// "s.jsonl" is the label that error messages start with; the text itself comes from the string.
std::vector<ScriptEvent> ParseScript(const std::string& text) {
  return ParseInputScript(text, "s.jsonl", SceneOf);
}

TEST(InputScriptParseTest, ReadsEveryKindWithItsDefaults) {
  const std::vector<ScriptEvent> e = ParseScript(
      "# menu walk\n"
      "{\"frame\": 3, \"kind\": \"tap\", \"node\": \"Canvas/Home/ShopButton\"}\n"
      "\n"
      "{\"time\": 1.5, \"kind\": \"press\", \"x\": 540, \"y\": 100, \"finger\": 5}\n"
      "{\"kind\": \"release\", \"finger\": 5}\n"
      "{\"kind\": \"wait_scene\", \"scene\": \"game\", \"timeout\": 4}\n"
      "{\"kind\": \"wait_scene\", \"scene\": 0}\n"
      "{\"kind\": \"wait_visible\", \"node\": \"HUD/WinPopup\"}\n");
  // Eight lines give six events, as the comment and the blank line produce none.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].line, 2);
  EXPECT_EQ(e[0].kind, ScriptKind::Tap);
  EXPECT_EQ(e[0].frame, 3);
  EXPECT_FALSE(e[0].time);
  EXPECT_EQ(e[0].node, "Canvas/Home/ShopButton");
  EXPECT_EQ(e[0].finger, 0);
  EXPECT_EQ(e[1].line, 4);
  EXPECT_EQ(e[1].time, 1.5);
  EXPECT_EQ(e[1].at, glm::vec2(540, 100));
  EXPECT_EQ(e[1].finger, 5);
  // A release needs neither a point nor a node, because the finger lifts from where it is.
  EXPECT_FALSE(e[2].at);
  EXPECT_TRUE(e[2].node.empty());
  // The name "game" has become index 1 through SceneOf while parsing; a scene given as a number,
  // as in the next event, needs no lookup.
  EXPECT_EQ(e[3].scene, 1);
  EXPECT_EQ(e[3].timeout, 4.0);
  EXPECT_EQ(e[4].scene, 0);
  EXPECT_EQ(e[4].timeout, kDefaultScriptTimeout);
  EXPECT_EQ(e[5].kind, ScriptKind::WaitVisible);
}

TEST(InputScriptParseTest, BadLinesNameTheFileAndLine) {
  // Each message is a fragment of the expected text. The big numbers fail at two stages: 1e308
  // fits a double but not the float of a point, so the check on 'x' refuses it, while -2e308 and
  // 1e400 overflow a double and already fail as JSON numbers.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"{\"kind\": \"tap\", \"node\": \"A\"", "not a JSON object"},
      {"[1, 2]", "expected a JSON object"},
      {"{\"node\": \"A\"}", "missing 'kind'"},
      {"{\"kind\": \"swipe\", \"node\": \"A\"}", "'kind' must be one of"},
      {"{\"kind\": \"tap\", \"node\": \"A\", \"fingr\": 1}", "unknown key 'fingr'"},
      {"{\"kind\": \"tap\"}", "needs a 'node' or 'x' and 'y'"},
      {"{\"kind\": \"tap\", \"x\": 3}", "missing 'y'"},
      {"{\"kind\": \"tap\", \"x\": \"3\", \"y\": 1}", "'x' must be a number"},
      {"{\"kind\": \"tap\", \"x\": 1e308, \"y\": 1}", "'x' must be a number"},
      {"{\"kind\": \"tap\", \"x\": 3, \"y\": -2e308}", "number overflow parsing '-2e308'"},
      {"{\"kind\": \"tap\", \"node\": \"A\", \"time\": 1e400}", "number overflow parsing '1e400'"},
      {"{\"kind\": \"tap\", \"x\": 3, \"y\": 1, \"node\": \"A\"}", "either 'node' or 'x'/'y'"},
      {"{\"kind\": \"tap\", \"node\": \"\"}", "'node' must be a non-empty path"},
      {"{\"kind\": \"tap\", \"node\": \"A\", \"frame\": 1, \"time\": 2}", "not both"},
      {"{\"kind\": \"tap\", \"node\": \"A\", \"frame\": -1}", "'frame' must be a whole number"},
      {"{\"kind\": \"tap\", \"node\": \"A\", \"frame\": 1.5}", "'frame' must be a whole number"},
      {"{\"kind\": \"tap\", \"node\": \"A\", \"time\": -0.5}", "'time' must be >= 0"},
      {"{\"kind\": \"tap\", \"node\": \"A\", \"finger\": 32}", "'finger' must be 0..31"},
      {"{\"kind\": \"tap\", \"node\": \"A\", \"timeout\": 3}", "belong to the wait kinds"},
      {"{\"kind\": \"wait_visible\"}", "wait_visible needs a 'node'"},
      {"{\"kind\": \"wait_visible\", \"node\": \"A\", \"finger\": 2}", "belong to the pointer"},
      {"{\"kind\": \"wait_visible\", \"node\": \"A\", \"timeout\": 0}", "'timeout' must be above"},
      {"{\"kind\": \"wait_scene\"}", "wait_scene needs a 'scene'"},
      {"{\"kind\": \"wait_scene\", \"scene\": \"shop\"}", "no scene named \"shop\""},
      {"{\"kind\": \"wait_scene\", \"scene\": -1}", "'scene' must be a whole number"},
      {"{\"kind\": \"key\", \"key\": \"W\", \"down\": true}", "'key' must be one of A, D"},
      {"{\"kind\": \"key\", \"key\": \"d\", \"down\": true}", "got \"d\""},
      {"{\"kind\": \"key\", \"down\": true}", "got nothing"},
      {"{\"kind\": \"key\", \"key\": \"D\"}", "'down' must be true or false"},
      {"{\"kind\": \"key\", \"key\": \"D\", \"down\": 1}", "'down' must be true or false"},
      {"{\"kind\": \"key\", \"key\": \"D\", \"down\": true, \"finger\": 2}",
       "takes only 'key' and 'down'"},
      {"{\"kind\": \"tap\", \"node\": \"A\", \"key\": \"D\"}", "belong to the key kind"},
  };
  for (const auto& c : cases) {
    const std::string text = "{\"kind\": \"tap\", \"node\": \"Ok\"}\n" + std::string(c.line);
    try {
      ParseScript(text);
      // Reached when the parser did not throw. It records a failure without leaving the loop, so
      // the remaining rows still run.
      ADD_FAILURE() << c.line << ": accepted";
    } catch (const InputScriptError& e) {
      const std::string what = e.what();
      // Searching backwards from position 0 can match at the very start alone, so this tests that
      // the message begins with the file and line.
      EXPECT_EQ(what.rfind("s.jsonl:2: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.line << " -> " << what;
    }
  }
}

TEST(InputScriptParseTest, MissingFileIsAnError) {
  EXPECT_THROW(InputScript::Load("/nonexistent/script.jsonl", SceneOf), InputScriptError);
}

// A half-size screen, so canvas units and pixels differ and a missed conversion shows.
class InputScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    Platform::Input::Reset();
    Platform::Screen::SetSize(540, 960);
    scene.CreateNode("EventSystem")->AddComponent<Platform::EventSystem>();
    Platform::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    // The button hangs under Popup, so switching Popup off hides the button without touching the
    // button's own flag.
    popup = scene.CreateNode("Popup", canvas);
    button = scene.CreateNode("Button", popup);
    auto* rt = button->AddComponent<Platform::UiBox>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    // The box runs from (100, 200) to (300, 300) in canvas units, so its centre is (200, 250),
    // which lands on pixel (100, 125) of this screen.
    rt->SetAnchorOffset({100, 200});
    rt->SetBoxSize({200, 100});
    button->AddComponent<Platform::Image>();
    button->AddComponent<Platform::Button>()->AddHandler([this] { ++clicks; });
    scene.Activate();
  }
  // Input and Screen outlive the fixture; without this a later test could inherit a finger still
  // down or the half-size screen.
  void TearDown() override {
    Platform::Input::Reset();
    Platform::Screen::SetSize(Platform::Screen::kDefaultWidth, Platform::Screen::kDefaultHeight);
  }

  // One frame: the script feeds, the snapshot is taken, the UI handles it. Returns the
  // frame's pointer events.
  std::vector<Platform::Input::PointerEvent> Frame(InputScript& script, int sceneIndex = 0) {
    // The script's time is worked out from the fixture's own frame counter at 60 frames a second,
    // so frame 0 is at 0 s and frame 3 at 0.05 s. If Step throws, the counter stays where it was.
    script.Step({frame, static_cast<double>(frame) / 60.0}, &scene, sceneIndex, controls);
    // A key event just changes the held state in the controls; this call turns it into a touch.
    // Run before script.Step, it would act on a key one frame late.
    controls.Step(&scene);
    ++frame;
    Platform::Input::BeginFrame();
    Platform::Time::BeginFrame(1.0f / 60.0f);
    scene.RunStarts();
    Platform::EventSystem::Process(scene);
    scene.RunUpdates();
    const auto events = Platform::Input::FrameEvents();
    return {events.begin(), events.end()};
  }

  InputScript Make(const std::string& text) { return InputScript(ParseScript(text), "s.jsonl"); }

  Platform::Scene scene{"home"};
  DesktopControls controls;
  Platform::Node* popup = nullptr;
  Platform::Node* button = nullptr;
  int clicks = 0;
  int64_t frame = 0;
};

TEST_F(InputScriptTest, TapPressesANodeAndReleasesItTheNextFrame) {
  // Due at frame 2, so the calls for frames 0 and 1 bring nothing and the third call presses.
  InputScript script = Make("{\"frame\": 2, \"kind\": \"tap\", \"node\": \"Canvas/Popup/Button\"}");
  EXPECT_TRUE(Frame(script).empty());
  EXPECT_TRUE(Frame(script).empty());
  const auto down = Frame(script);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].kind, Platform::Input::PointerEventKind::Down);
  EXPECT_EQ(down[0].position, glm::vec2(100, 125));  // centre (200, 250) at scale 0.5
  EXPECT_EQ(clicks, 0);
  // The tap is the last event, but the script is not done until the finger has been lifted again.
  EXPECT_FALSE(script.Finished());
  const auto up = Frame(script);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].kind, Platform::Input::PointerEventKind::Up);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(script.Finished());
}

TEST_F(InputScriptTest, CanvasPointsScaleToPixelsAndEachActionTakesItsOwnFrame) {
  // None of these has a frame or time to wait for, so all are due at once, and still they are
  // played one per frame.
  InputScript script = Make(
      "{\"kind\": \"press\", \"x\": 200, \"y\": 250, \"finger\": 5}\n"
      "{\"kind\": \"move\", \"x\": 400, \"y\": 600, \"finger\": 5}\n"
      "{\"kind\": \"release\", \"finger\": 5}\n");
  const auto press = Frame(script);
  ASSERT_EQ(press.size(), 1u);
  EXPECT_EQ(press[0].fingerId, 5);
  EXPECT_EQ(press[0].position, glm::vec2(100, 125));
  EXPECT_TRUE(Frame(script).empty());  // the move
  // Moving gives no pointer event, so the touch itself has to be looked up, and it must exist
  // before the next line reads it.
  ASSERT_NE(Platform::Input::FindTouch(5), nullptr);
  EXPECT_EQ(Platform::Input::FindTouch(5)->position, glm::vec2(200, 300));
  const auto release = Frame(script);
  ASSERT_EQ(release.size(), 1u);
  EXPECT_EQ(release[0].position, glm::vec2(200, 300));  // lifted where the finger was
  EXPECT_EQ(clicks, 0);                                 // dragged off the button
  EXPECT_TRUE(script.Finished());
}

// Key events steer through the controls' own finger, one event per frame like the pointer kinds.
TEST_F(InputScriptTest, KeysHoldAndLetGoThroughTheControls) {
  // D goes down at frame 0 and Left at frame 1; the third event waits for frame 5, and the fourth,
  // with no frame of its own, follows at frame 6.
  InputScript script = Make(
      "{\"kind\": \"key\", \"key\": \"D\", \"down\": true}\n"
      "{\"kind\": \"key\", \"key\": \"Left\", \"down\": true}\n"
      "{\"frame\": 5, \"kind\": \"key\", \"key\": \"D\", \"down\": false}\n"
      "{\"kind\": \"key\", \"key\": \"Left\", \"down\": false}\n");
  const auto down = Frame(script);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].fingerId, DesktopControls::kSteerFinger);
  EXPECT_EQ(down[0].kind, Platform::Input::PointerEventKind::Down);
  EXPECT_FLOAT_EQ(down[0].position.x, 540.0f * kSteerRowRight);
  // D and Left together cancel out: the finger lifts.
  const auto both = Frame(script);
  ASSERT_EQ(both.size(), 1u);
  EXPECT_EQ(both[0].kind, Platform::Input::PointerEventKind::Up);
  // Frames 2 to 4: the next event is not due yet, and two keys that cancel each other keep the
  // finger up.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Frame(script).empty());
  // D let go at frame 5: Left alone steers to the left edge.
  const auto left = Frame(script);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_FLOAT_EQ(left[0].position.x, 540.0f * kSteerRowLeft);
  EXPECT_FALSE(script.Finished());
  // Frame 6: letting go of Left lifts the finger, which is the one event here and the end of the
  // script.
  ASSERT_EQ(Frame(script).size(), 1u);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputScriptTest, TimeGateUsesTheUnscaledClock) {
  InputScript script =
      Make("{\"time\": 0.05, \"kind\": \"tap\", \"node\": \"Canvas/Popup/Button\"}");
  // Stops scaled time, while the time handed to script.Step runs on. The tap is due at 0.05 s,
  // which is 3/60, so it comes in the fourth frame, and reaching the exact moment is enough.
  Platform::Time::SetTimeScale(0.0f);
  EXPECT_TRUE(Frame(script).empty());   // 0 s
  EXPECT_TRUE(Frame(script).empty());   // 1/60 s
  EXPECT_TRUE(Frame(script).empty());   // 2/60 s
  EXPECT_EQ(Frame(script).size(), 1u);  // 3/60 s
}

TEST_F(InputScriptTest, WaitsHoldUntilTheirConditionAndThenRunOnInTheSameFrame) {
  popup->SetActive(false);
  InputScript script = Make(
      "{\"kind\": \"wait_scene\", \"scene\": \"game\"}\n"
      "{\"kind\": \"wait_visible\", \"node\": \"Canvas/Popup/Button\"}\n"
      "{\"kind\": \"tap\", \"node\": \"Canvas/Popup/Button\"}\n");
  // Scene 0 is loaded, so the first wait holds and the events behind it are not looked at yet.
  EXPECT_TRUE(Frame(script, 0).empty());
  EXPECT_TRUE(Frame(script, 1).empty());  // in the game scene, the popup still hidden
  popup->SetActive(true);
  // The second wait ends and the tap presses within one call: a wait that is met uses up no frame,
  // unlike a pointer or key event.
  EXPECT_EQ(Frame(script, 1).size(), 1u);
}

TEST_F(InputScriptTest, FailuresNameTheLine) {
  // Off for all rows, so the button exists but cannot be seen, and a wait for Canvas/Popup runs
  // into its timeout.
  popup->SetActive(false);
  const struct {
    const char* script;
    // For the waits of 0.09 s this is 6: the sixth frame is 5/60 = 0.083 s after the wait began,
    // still in time, and the seventh is 6/60 = 0.1 s after it, too late.
    int frames;  // frames that pass before the failure
    const char* message;
  } cases[] = {
      {"{\"kind\": \"tap\", \"node\": \"Canvas/Nowhere\"}", 0,
       "s.jsonl:1: no node at path 'Canvas/Nowhere' in scene 0"},
      {"{\"kind\": \"tap\", \"node\": \"Canvas/Popup/Button\"}", 0,
       "s.jsonl:1: node 'Canvas/Popup/Button' is not visible"},
      {"{\"kind\": \"release\", \"finger\": 3}", 0, "s.jsonl:1: finger 3 is not down"},
      {"{\"kind\": \"press\", \"x\": 1, \"y\": 1}\n{\"kind\": \"press\", \"x\": 2, \"y\": 2}", 1,
       "s.jsonl:2: finger 0 is already down"},
      {"{\"kind\": \"wait_visible\", \"node\": \"Canvas/Popup\", \"timeout\": 0.09}", 6,
       "s.jsonl:1: timed out after 0.09 s waiting for 'Canvas/Popup' to be visible"},
      {"{\"kind\": \"wait_visible\", \"node\": \"Canvas/Gone\", \"timeout\": 0.09}", 6,
       "(no such node in scene 0)"},
      {"{\"kind\": \"wait_scene\", \"scene\": 1, \"timeout\": 0.09}", 6,
       "s.jsonl:1: timed out after 0.09 s waiting for scene 1 (scene 0 is loaded)"},
  };
  for (const auto& c : cases) {
    // Lifts fingers left by the row before, such as finger 0, which the double press leaves down.
    // The frame counter is not reset, so a timeout has to count from the start of its wait and not
    // from frame 0.
    Platform::Input::Reset();
    InputScript script = Make(c.script);
    for (int i = 0; i < c.frames; ++i) EXPECT_NO_THROW(Frame(script)) << c.script;
    try {
      // The one frame in which the row has to fail; the loop above has shown that the earlier ones
      // pass.
      Frame(script);
      ADD_FAILURE() << c.script << ": no failure";
    } catch (const InputScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace Ostrel::Kv::App
