/*
 * Drives a particle effect's playback clock through a small scene and checks when it plays, ends,
 * wraps and restarts. Time is global and is reset around each fixture test. A frame sets the delta
 * first, then runs starts and updates, because the effect advances by that delta during the
 * updates.
 */
#include "platform/particle_system.h"

#include <gtest/gtest.h>

#include "platform/platform_types.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/time.h"

namespace Ostrel::Platform {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    node = scene.CreateNode("Muzzle");
    fx = node->AddComponent<ParticleSystem>();
    // The duration is set before the scene is activated, since activation is what starts the
    // effect playing.
    fx->SetDuration(0.5f);
    scene.Activate();
  }
  void TearDown() override { Time::Reset(); }
  void Frame(float dt) {
    Time::BeginFrame(dt);
    scene.RunStarts();
    scene.RunUpdates();
  }

  Scene scene{"test"};
  Node* node = nullptr;
  ParticleSystem* fx = nullptr;
};

TEST_F(ParticleSystemTest, PlayRestartsFromTheStartAndAnEffectEndsAfterItsDuration) {
  EXPECT_TRUE(fx->IsPlaying());  // plays on awake by default
  Frame(0.2f);
  Frame(0.2f);
  EXPECT_NEAR(fx->PlaybackTime(), 0.4f, 1e-6f);
  fx->Play();
  EXPECT_EQ(fx->PlaybackTime(), 0.0f);
  Frame(0.2f);
  Frame(0.2f);
  EXPECT_TRUE(fx->IsPlaying());
  // The third frame brings the time since Play to 0.6, past the 0.5 duration; at 0.4 it was still
  // playing.
  Frame(0.2f);
  EXPECT_FALSE(fx->IsPlaying());
  fx->Play();
  EXPECT_TRUE(fx->IsPlaying());
  fx->Stop();
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticleSystemTest, LoopingWrapsAndThePausedOrInactiveClockStandsStill) {
  fx->SetLoop(true);
  Frame(0.3f);
  Frame(0.3f);
  EXPECT_TRUE(fx->IsPlaying());
  // Two frames of 0.3 give 0.6, which wraps at 0.5 to leave 0.1.
  EXPECT_NEAR(fx->PlaybackTime(), 0.1f, 1e-5f);
  Time::SetTimeScale(0.0f);
  Frame(0.3f);
  EXPECT_NEAR(fx->PlaybackTime(), 0.1f, 1e-5f);
  Time::SetTimeScale(1.0f);
  node->SetActive(false);
  Frame(0.3f);
  EXPECT_NEAR(fx->PlaybackTime(), 0.1f, 1e-5f);
}

TEST_F(ParticleSystemTest, APooledEffectReplaysEachTimeItIsHandedOut) {
  Frame(0.3f);
  Frame(0.3f);
  EXPECT_FALSE(fx->IsPlaying());
  // Switching the node off and on counts as waking again, so a finished effect starts over from 0
  // without a call to Play.
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_TRUE(fx->IsPlaying());
  EXPECT_EQ(fx->PlaybackTime(), 0.0f);
}

TEST(ParticleSystemSceneTest, WithoutPlayOnAwakeItWaitsForPlay) {
  RegisterPlatformTypes();
  auto scene = LoadSceneJson(
      R"({"nodes": [{"name": "Fx", "components": [{"type": "ParticleSystem",
          "duration": 2, "loop": true, "playOnAwake": false}]}]})",
      "game.json");
  scene->Activate();
  ParticleSystem* fx = scene->Find("Fx")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_EQ(fx->Duration(), 2.0f);
  EXPECT_TRUE(fx->Loop());
  fx->Play();
  EXPECT_TRUE(fx->IsPlaying());
}

}  // namespace
}  // namespace Ostrel::Platform
