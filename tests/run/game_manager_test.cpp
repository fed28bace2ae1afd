#include "run/game_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/pool_manager.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "platform/render/camera.h"

namespace Ostrel::Kv {
namespace {

// The run controller on its own: a camera rig and the pool registry, no squad or horde. Frames
// drive only the platform clocks (routines and tweens), never the controller's own tick.
class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    Platform::Tweens::KillAll();
    scene = std::make_unique<Platform::Scene>("game");
    Platform::SetCurrentScene(scene.get());
    scene->CreateNode("PoolManager")->AddComponent<PoolManager>();
    Platform::Node* rig = scene->CreateNode("Rig");
    cam = scene->CreateNode("Camera", rig);
    gm = scene->CreateNode("GameManager")->AddComponent<GameManager>();
    gm->worldcam = cam->AddComponent<Platform::Camera>();
    scene->Activate();
  }
  void TearDown() override {
    Platform::Tweens::KillAll();
    scene.reset();
    Platform::SetCurrentScene(nullptr);
    Platform::Time::Reset();
  }
  void Frame(float dt) {
    Platform::Time::BeginFrame(dt);
    scene->Routines().Tick();
    Platform::Tweens::Tick(Platform::Time::DeltaTime());
  }
  void Run(float seconds, float dt = 0.01f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Frame(dt);
  }

  std::unique_ptr<Platform::Scene> scene;
  Platform::Node* cam = nullptr;
  GameManager* gm = nullptr;
};

TEST_F(GameManagerTest, IsTheInstanceWhileItsSceneLives) {
  EXPECT_EQ(GameManager::Instance(), gm);
  EXPECT_EQ(gm->FindTargetForUser(0), nullptr);  // no horde yet: soldiers hold fire
  scene.reset();
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(GameManagerTest, ShakesAtMostOncePerTwentiethOfASecond) {
  gm->Shake();
  EXPECT_EQ(Platform::Tweens::ActiveCount(), 1);
  Frame(0.04f);
  gm->Shake();  // too soon: the first shake keeps running
  Run(0.27f);   // 0.31 s after the first shake
  EXPECT_EQ(Platform::Tweens::ActiveCount(), 0);
  EXPECT_EQ(cam->LocalPosition(), glm::vec3(0.0f));
}

TEST_F(GameManagerTest, ALaterShakeReplacesTheRunningOne) {
  cam->SetLocalPosition({1.0f, 2.0f, 3.0f});  // the rig's rest position is its origin
  gm->Shake();
  Frame(0.05f);
  gm->Shake();
  EXPECT_EQ(Platform::Tweens::ActiveCount(), 1);
  Run(0.27f);  // past the end of the first shake, within the second
  EXPECT_EQ(Platform::Tweens::ActiveCount(), 1);
  Run(0.05f);
  EXPECT_EQ(Platform::Tweens::ActiveCount(), 0);
  EXPECT_EQ(cam->LocalPosition(), glm::vec3(0.0f));
}

TEST_F(GameManagerTest, StopGameFreezesAfterItsDelayOnTheScaledClock) {
  gm->StopGame(GameManager::kLoseStopDelay);
  gm->StopGame(2.5f);  // a second stop is harmless
  Run(0.9f);
  EXPECT_FALSE(gm->HasStopped());
  Platform::Time::SetTimeScale(0.0f);  // paused: the delay does not run
  Run(1.0f);
  EXPECT_FALSE(gm->HasStopped());
  Platform::Time::SetTimeScale(1.0f);
  Run(0.15f);
  EXPECT_TRUE(gm->HasStopped());
  // A stopped run's tick returns before it reads the anchor, the squad or the HUD (none here).
  gm->Update();
  EXPECT_TRUE(gm->Projectiles().empty());
}

}  // namespace
}  // namespace Ostrel::Kv
