/*
 * Runs an Engine over two small scene files written to a temporary folder and checks scene
 * switching, failed loads, paused time and the separation of its services from the process's own.
 * By default each scene holds a script that asks for the other scene, and global counters record
 * what happens to it. Time, Input and Tweens are reached through static calls, so the state they
 * act on depends on whether an engine is alive at that moment.
 */
#include "platform/core/engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/component.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "platform/core/type_registry.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"

namespace Ostrel::Platform {
namespace {

// Global because a script dies with its scene, and the counts are read after that.
int g_switchRequests = 0;
int g_destroyedScripts = 0;

// Asks for the other scene on its second Update and counts what the engine does about it.
struct Switcher : Script {
  int target = 0;
  int updates = 0;
  static void Describe(FieldList<Switcher>& f) { f.Field("target", &Switcher::target); }
  void Update() override {
    // Equality makes each script ask once, however many frames follow.
    if (++updates == 2) {
      ++g_switchRequests;
      SceneFlow::OpenScene(target);
    }
  }
  void OnDestroy() override { ++g_destroyedScripts; }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    // The scene files name this type, so it must be registered before one is loaded.
    TypeRegistry::Global().Add<Switcher>("Switcher");
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("engine_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    Write(
        "home.json",
        R"({"nodes": [{"name": "HomeRoot", "components": [{"type": "Switcher", "target": 1}]}]})");
    Write(
        "game.json",
        R"({"nodes": [{"name": "GameRoot", "components": [{"type": "Switcher", "target": 0}]}]})");
    g_switchRequests = 0;
    g_destroyedScripts = 0;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The stream is a temporary, closed at the end of the statement, so the text is written out
  // before an engine reads it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / "scenes" / name) << text;
  }
  std::filesystem::path dir;
};

TEST_F(EngineTest, SceneLoadRequestedDuringAFrameHappensAfterThatFrame) {
  Engine engine(dir.string(), {"home.json", "game.json"});
  EXPECT_EQ(engine.SceneIndexOf("game"), 1);
  engine.OpenScene(0);
  EXPECT_EQ(CurrentScene(), engine.Current());
  engine.Tick(1.0f / 60.0f);
  engine.Tick(1.0f / 60.0f);  // second Update asks for scene 1; it loads after the frame
  // Still 1: the game scene's own script would ask on its second Update, which has not come yet.
  EXPECT_EQ(g_switchRequests, 1);
  EXPECT_EQ(engine.CurrentIndex(), 1);
  EXPECT_EQ(g_destroyedScripts, 1) << "the old scene's scripts are destroyed";
  EXPECT_NE(engine.Current()->Find("GameRoot"), nullptr);
  EXPECT_EQ(engine.Current()->Find("HomeRoot"), nullptr);
  EXPECT_FLOAT_EQ(Time::SceneTime(), 0.0f) << "scene time restarts";
  EXPECT_EQ(Time::FrameCount(), 2) << "the frame counter keeps counting";
}

TEST_F(EngineTest, BrokenSceneLeavesTheRunningSceneInPlace) {
  Write("game.json", R"({"nodes": [{"name": "GameRoot", "components": [{"type": "Nope"}]}]})");
  Engine engine(dir.string(), {"home.json", "game.json"});
  engine.OpenScene(0);
  EXPECT_THROW(engine.OpenScene(1), SceneError);
  EXPECT_EQ(engine.CurrentIndex(), 0);
  EXPECT_NE(engine.Current()->Find("HomeRoot"), nullptr);
  EXPECT_THROW(engine.OpenScene(7), std::out_of_range);
}

TEST_F(EngineTest, PausedFramesStillTickButGameTimeStandsStill) {
  Write("home.json", R"({"nodes": [{"name": "HomeRoot"}]})");
  Engine engine(dir.string(), {"home.json", "game.json"});
  engine.OpenScene(0);
  engine.Tick(0.5f);
  Time::SetTimeScale(0.0f);
  // The first frame of 0.5 s counted as 1/3 s; this one, scaled by 0, adds nothing.
  engine.Tick(0.5f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::SceneTime(), 1.0f / 3.0f) << "a long frame counts at most 1/3 s";
  Time::SetTimeScale(1.0f);
}

// An engine runs on services of its own: what a caller left in the process's clock, input and
// tweens neither reaches the engine nor is lost when the engine goes; the screen keeps its size.
TEST_F(EngineTest, AnEngineRunsOnServicesOfItsOwn) {
  Write("home.json", R"({"nodes": [{"name": "HomeRoot"}]})");
  Screen::SetSize(540, 960);
  Time::SetTimeScale(0.5f);
  Input::FingerDown(3, {10.0f, 20.0f});
  Input::BeginFrame();
  int processTweenSteps = 0;
  // Ten seconds is far longer than the one frame run below, so neither this tween nor the engine's
  // ends by itself and changes the counts.
  Tweens::Value(0.0f, 1.0f, 10.0f, [&](float) { ++processTweenSteps; });
  ASSERT_EQ(Tweens::ActiveCount(), 1);
  {
    // The block ends the engine's life before the last checks, which must see the caller's state
    // again.
    Engine engine(dir.string(), {"home.json", "game.json"});
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    engine.OpenScene(0);
    Tweens::Value(0.0f, 1.0f, 10.0f, [](float) {});
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(processTweenSteps, 0) << "the engine ticks its own tweens only";
  }
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace Ostrel::Platform
