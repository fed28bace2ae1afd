// What a player sees of a run of the real game scene: one body per live zombie (also on recycled
// nodes) with its shadow, the whole formation in view wherever steering can take it, a road under
// everything the camera sees however far the run goes, steering anywhere off the controls, and a
// HUD that holds the decided figures until the result popup.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "app/bootstrap.h"
#include "app/headless_runner.h"
#include "app/world_dump.h"
#include "horde/enemy_normal.h"
#include "horde/main_group.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_text.h"
#include "road/road_loop.h"
#include "run/game_manager.h"
#include "screens/boss_gauge.h"
#include "screens/lose_popup.h"
#include "screens/main_view.h"
#include "screens/win_popup.h"
#include "services/user_data.h"
#include "squad/user_group.h"

namespace Ostrel::Kv {
namespace {

namespace fs = std::filesystem;
using Platform::Node;

class GameRunViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    Platform::Input::Reset();
    UserData::ResetForTests();
    dataDir_ = fs::temp_directory_path() /
               ("rearguard-run-view-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir_);
  }
  void TearDown() override {
    session_.reset();
    UserData::ResetForTests();
    Platform::Input::Reset();
    Platform::Time::Reset();
    fs::remove_all(dataDir_);
  }

  GameManager& Start(GameMode mode, int horde = 0, uint32_t seed = 1) {
    App::Options o;
    o.headless = true;
    o.seed = seed;
    o.assetsDir = REARGUARD_ASSETS_DIR;
    o.dataDir = dataDir_.string();
    o.scene = "game";
    o.mode = mode;
    o.horde = horde;
    session_.emplace(o);
    return *GameManager::Instance();
  }
  Platform::Scene& Scene() { return *session_->GetEngine().Current(); }
  void Tick(int frames, App::Autopilot* pilot = nullptr) {
    App::TickHooks hooks;
    if (pilot) hooks.before = [pilot] { pilot->Step(); };
    App::TickFixedFrames(session_->GetEngine(), frames, hooks);
  }

  // Plays 900 ticks with the autopilot, then takes every soldier off, so the run's decision
  // follows. The run's view; nullptr when it has none or the run ended early.
  const MainView* PlayThenLoseTheSquad(GameManager& run, App::Autopilot& pilot) {
    const auto* view = dynamic_cast<const MainView*>(run.view);
    if (!view) return nullptr;
    Tick(900, &pilot);
    if (run.HasDone()) return nullptr;
    run.Squad()->Remove(run.Squad()->Total());
    return view;
  }

  fs::path dataDir_;
  std::optional<App::Session> session_;
};

int VisibleBodies(const Node& zombie, int& shadows) {
  int bodies = 0;
  shadows = 0;
  for (int i = 0; i < zombie.ChildCount(); ++i) {
    const Node& child = *zombie.GetChild(i);
    const auto* body = child.GetComponent<Platform::Renderer>();
    if (!body || !body->IsVisible()) continue;
    ++bodies;
    if (child.GetComponent<Platform::ShadowCaster>()) ++shadows;
  }
  return bodies;
}

TEST_F(GameRunViewTest, EveryLiveZombieShowsExactlyOneBodyAndShadowAlsoOnRecycledNodes) {
  GameManager& run = Start(GameMode::Endless, 200);
  App::Autopilot pilot;
  std::map<const Node*, const EnemyUnit*> lastOwner;
  int recycledChecked = 0;
  for (int step = 0; step < 40; ++step) {
    Tick(30, &pilot);
    if (run.HasStopped()) break;
    for (const EnemyUnit* unit : run.Horde()->enemies) {
      if (unit->IsBoss() || !unit->IsAlive()) continue;
      const auto* zombie = static_cast<const EnemyNormal*>(unit);
      int shadows = 0;
      ASSERT_EQ(VisibleBodies(*zombie->transform, shadows), 1) << "frame " << (step + 1) * 30;
      EXPECT_EQ(shadows, 1);
      const int shown = zombie->isFullView ? 1 : 0;
      EXPECT_TRUE(zombie->transform->GetChild(shown)->ActiveInTree())
          << (shown ? "engaged" : "approaching") << " zombie shows the wrong body";
      auto [it, fresh] = lastOwner.try_emplace(zombie->transform, unit);
      if (!fresh && it->second != unit) ++recycledChecked;
      it->second = unit;
    }
    // What the renderer is handed: one body per live zombie, no more.
    const auto world = App::DumpWorld(Scene(), Platform::Time::FrameCount());
    const int drawn = world["drawn"].value("Zombie", 0) + world["drawn"].value("ZombieAttack", 0);
    ASSERT_EQ(drawn, world["live"]["zombies"].get<int>());
  }
  EXPECT_GT(recycledChecked, 0) << "the run never reused a zombie node";
}

// The formation's corners for n soldiers with the squad centred at x, feet and heads.
std::vector<glm::vec3> FormationCorners(int n, float x, float z) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  const int rows = (n + columns - 1) / columns;
  constexpr float kSpace = 1.5f;
  constexpr float kRadius = 0.45f;
  constexpr float kHeadHeight = 1.9f;
  const float halfX = 0.5f * static_cast<float>(columns - 1) * kSpace + kRadius;
  const float halfZ = 0.5f * static_cast<float>(rows - 1) * kSpace + kRadius;
  std::vector<glm::vec3> corners;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      for (float y : {0.0f, kHeadHeight}) corners.push_back({x + sx * halfX, y, z + sz * halfZ});
  return corners;
}

TEST_F(GameRunViewTest, WholeFormationStaysInViewAtBothSteeringClampsForOneToThirtySoldiers) {
  GameManager& run = Start(GameMode::Endless);
  Tick(5);
  const Platform::Camera& camera = *run.worldcam;
  const UserGroup& squad = *run.Squad();
  // The item buttons' top edge, in viewport height: the squad stays above the HUD.
  const auto* button = Scene().Find("HUD/GrenadeButton");
  ASSERT_NE(button, nullptr);
  constexpr float kButtonsTop = (170.0f + 95.0f) / 1920.0f;
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE("soldiers " + std::to_string(n));
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const float h = 0.5f * (Constant::ROAD_WIDTH - 1.5f * static_cast<float>(columns));
    for (float x : {-h, h}) {
      float top = 0.0f;
      for (const glm::vec3& corner : FormationCorners(n, x, squad.Pos().z)) {
        const glm::vec3 v = camera.ProjectToViewport(corner);
        EXPECT_GT(v.x, 0.0f);
        EXPECT_LT(v.x, 1.0f);
        EXPECT_GT(v.y, kButtonsTop) << "clear of the item buttons";
        top = std::max(top, v.y);
      }
      EXPECT_LT(top, 0.5f) << "the squad stays in the lower half";
    }
  }
  // Ahead, where the horde and the gates come from, lies the upper part of the picture.
  const glm::vec3 ahead = camera.ProjectToViewport(squad.Pos() + glm::vec3(0.0f, 0.0f, 60.0f));
  EXPECT_GT(ahead.y, 0.6f);
  EXPECT_LT(ahead.y, 0.95f);
}

TEST_F(GameRunViewTest, RoadCoversTheWholeGroundInViewFarDownTheRoad) {
  GameManager& run = Start(GameMode::Endless);
  Tick(2);
  Node* rig = run.worldcam->GetNode()->Parent();
  const auto* road = Scene().FindScript<RoadLoop>();
  ASSERT_NE(road, nullptr);
  // The rig moves as the squad does; move it on in steps of a run's frames and in one long jump.
  for (float metres : {50.0f, 330.0f, 400.0f, 1000.0f, 2000.0f, 5000.0f}) {
    SCOPED_TRACE(metres);
    const glm::vec3 at = rig->Position();
    rig->SetPosition({at.x, at.y, -28.0f - metres});
    Tick(1);
    const glm::vec2 view = App::GroundViewZ(*run.worldcam);
    const glm::vec2 covered = road->Covered();
    EXPECT_LE(covered.x, view.x);
    EXPECT_GE(covered.y, view.y);
  }
}

TEST_F(GameRunViewTest, PressAnywhereOnTheRoadSteersEvenWhereTheJoystickUsedToBe) {
  GameManager& run = Start(GameMode::Endless);
  Tick(5);
  const float startX = run.Squad()->Pos().x;
  // Left, a third of the way up: where a joystick would sit under the thumb.
  Platform::Input::FingerDown(
      3, {0.17f * Platform::Screen::Width(), 0.3f * Platform::Screen::Height()});
  Tick(60);
  EXPECT_LT(run.Squad()->Pos().x, startX - 3.0f);
  Platform::Input::FingerUp(3, {0.0f, 0.0f});
  Tick(1);
}

// A popup that opens under a steering finger takes it over at once, and lets it steer again once
// it closes; the finger never moves meanwhile.
TEST_F(GameRunViewTest, PopupOpeningUnderAHeldFingerStopsTheSteeringUntilItCloses) {
  GameManager& run = Start(GameMode::Endless);
  Tick(5);
  const Platform::EventSystem& events = *Platform::EventSystem::Current();
  for (const char* path : {"HUD/SettingPopup", "HUD/LosePopup", "HUD/WinPopup"}) {
    SCOPED_TRACE(path);
    Node* popup = Scene().Find(path);
    ASSERT_NE(popup, nullptr);
    // Towards the far side of the road, so there is room to steer.
    const float way = run.Squad()->Pos().x > 0.0f ? -1.0f : 1.0f;
    const glm::vec2 at((0.5f + 0.33f * way) * Platform::Screen::Width(),
                       0.3f * Platform::Screen::Height());
    Platform::Input::FingerDown(3, at);
    Tick(2);
    EXPECT_FALSE(events.IsFingerOverControl(3));
    popup->SetActive(true);
    EXPECT_TRUE(events.IsFingerOverControl(3));
    EXPECT_NE(events.Raycast(at), nullptr);
    const float heldX = run.Squad()->Pos().x;
    Tick(5);
    EXPECT_EQ(run.Squad()->Pos().x, heldX) << "no steering under the popup";
    popup->SetActive(false);
    EXPECT_FALSE(events.IsFingerOverControl(3));
    Tick(5);
    EXPECT_GT((run.Squad()->Pos().x - heldX) * way, 0.0f) << "steering again once it closed";
    Platform::Input::FingerUp(3, at);
    Tick(1);
  }
}

// A thumb on a HUD button works the button, not the squad: held there it must not slide the
// formation towards the button's column, however long it stays.
TEST_F(GameRunViewTest, AFingerHeldOnAHudButtonDoesNotSteer) {
  GameManager& run = Start(GameMode::Endless);
  Tick(5);
  const float startX = run.Squad()->Pos().x;
  const Node* button = Scene().Find("HUD/SettingButton");
  ASSERT_NE(button, nullptr);
  Platform::Input::FingerDown(3, Platform::EventSystem::ScreenCenterOf(button));
  Tick(60);
  EXPECT_EQ(run.Squad()->Pos().x, startX);
  Platform::Input::FingerUp(3, {0.0f, 0.0f});  // released off the button: no click
  Tick(1);
}

// The top of the HUD (distance, kills, settings, the boss gauge, the buff timers) sits above or
// beside the road ahead, where the horde and the gates come from.
TEST_F(GameRunViewTest, TopOfTheHudLeavesTheRoadAheadInSight) {
  GameManager& run = Start(GameMode::Endless);
  Tick(5);
  std::vector<std::pair<std::string, Platform::UiRect>> top;
  for (const char* path : {"HUD/DistanceBack", "HUD/Distance", "HUD/Kills", "HUD/SettingButton",
                           "HUD/BossGauge", "HUD/BuffRoot"}) {
    const Node* node = Scene().Find(path);
    ASSERT_NE(node, nullptr) << path;
    top.emplace_back(path, node->GetComponent<Platform::UiBox>()->CanvasRect());
  }
  const glm::vec3 squad = run.Squad()->Pos();
  for (float z = 8.0f; z <= 100.0f; z += 2.0f)
    for (float x = -10.5f; x <= 10.5f; x += 0.5f) {
      const glm::vec3 v = run.worldcam->ProjectToViewport(squad + glm::vec3(x, 0.0f, z));
      const glm::vec2 canvas(v.x * 1080.0f, v.y * 1920.0f);
      for (const auto& [path, rect] : top)
        ASSERT_FALSE(rect.Contains(canvas))
            << path << " covers the road at x " << x << ", " << z << " ahead of the squad";
    }
}

// From the decision on the HUD shows the decided distance and kills, frame by frame, until the
// popup opens with the same figures.
void ExpectHudHoldsTheDecision(GameManager& run, const std::function<void(int)>& tick,
                               const std::function<bool()>& popupOpen,
                               const std::function<std::pair<int, int>()>& popupFigures,
                               bool withDistance) {
  while (!run.HasDone()) tick(1);
  const auto* view = dynamic_cast<const MainView*>(run.view);
  ASSERT_NE(view, nullptr);
  const std::string distance = view->distanceTxt->GetText();
  const std::string kills = view->killTxt->GetText();
  const std::string gauge = view->bossGauge->valueTxt->GetText();
  EXPECT_EQ(gauge.substr(0, gauge.find('/')), kills) << "the gauge counts the same kills";
  int frames = 0;
  while (!popupOpen()) {
    tick(1);
    ASSERT_LT(++frames, 600) << "the popup never opened";
    EXPECT_EQ(view->distanceTxt->GetText(), distance) << "frame " << frames;
    EXPECT_EQ(view->killTxt->GetText(), kills) << "frame " << frames;
    EXPECT_EQ(view->bossGauge->valueTxt->GetText(), gauge) << "frame " << frames;
  }
  const auto [dist, kill] = popupFigures();
  EXPECT_EQ(kills, std::to_string(kill));
  if (withDistance) {
    EXPECT_EQ(distance, std::to_string(dist) + "m");
  }
}

TEST_F(GameRunViewTest, HudHoldsTheFiguresOfAWinUntilThePopup) {
  GameManager& run = Start(GameMode::Endless, 300);
  App::Autopilot pilot;
  const MainView* view = PlayThenLoseTheSquad(run, pilot);
  ASSERT_NE(view, nullptr);
  ExpectHudHoldsTheDecision(
      run, [&](int n) { Tick(n, &pilot); },
      [&] { return view->winPopup->GetNode()->ActiveInTree(); },
      [&] { return std::pair(view->winPopup->movementDist, view->winPopup->totalKill); }, true);
}

TEST_F(GameRunViewTest, HudHoldsTheFiguresOfALossUntilThePopup) {
  GameManager& run = Start(GameMode::Normal, 300);
  App::Autopilot pilot;
  const MainView* view = PlayThenLoseTheSquad(run, pilot);
  ASSERT_NE(view, nullptr);
  int kill = -1;
  ExpectHudHoldsTheDecision(
      run, [&](int n) { Tick(n, &pilot); },
      [&] { return view->losePopup->GetNode()->ActiveInTree(); },
      [&] {
        kill = run.Horde()->TotalKill();
        return std::pair(0, kill);
      },
      false);
}

}  // namespace
}  // namespace Ostrel::Kv
