/*
 * Checks a particle effect's playback clock, its emission count and its loading from scene JSON.
 * Frames set the global delta before running the scene's starts and updates, so the effect moves
 * by exactly the time given. The emission count is derived from that playback, which is why the
 * tests for ending, looping and replaying matter to whatever emits from it.
 */
#include "platform/particles/particle_system.h"

#include <gtest/gtest.h>

#include "platform/core/platform_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/core/time.h"

namespace Ostrel::Platform {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    node = scene.CreateNode("Muzzle");
    fx = node->AddComponent<ParticleSystem>();
    fx->SetDuration(0.5f);
    // Activation starts playback, so the tests begin with the effect already running at time 0.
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
  // Play set the clock back to 0, so only these three frames count: 0.6 is past the 0.5 duration.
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
  // The clock reaches 0.6 and wraps at the 0.5 duration, leaving 0.1.
  Frame(0.3f);
  EXPECT_TRUE(fx->IsPlaying());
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
  node->SetActive(false);
  // Reactivation plays the effect again from 0, so a pool needs no separate Play call.
  node->SetActive(true);
  EXPECT_TRUE(fx->IsPlaying());
  EXPECT_EQ(fx->PlaybackTime(), 0.0f);
}

TEST_F(ParticleSystemTest, EmissionCountIsTheBurstsPlusTheRateOverTheTimePlayed) {
  fx->burst = 4;
  fx->rate = 10.0f;
  struct Case {
    bool loop;
    int frames;  // of 0.2 s
    int count;
  };
  // With a duration of 0.5, five frames without looping count only 0.5 s: 4 + 5 = 9, and more
  // frames add nothing. Looping for three frames passes the end once, so there are two bursts: 8 +
  // 10 * 0.6 = 14. Six frames reach 1.2 s and a third burst: 12 + 12 = 24.
  for (const Case c : {Case{false, 0, 4}, Case{false, 2, 8}, Case{false, 5, 9}, Case{false, 9, 9},
                       Case{true, 2, 8}, Case{true, 3, 14}, Case{true, 6, 24}}) {
    fx->SetLoop(c.loop);
    fx->Play();
    for (int i = 0; i < c.frames; ++i) Frame(0.2f);
    EXPECT_EQ(fx->EmissionCount(), c.count) << (c.loop ? "looping " : "") << c.frames;
  }
  // Each play gets a larger id, so a restart can be told apart from the play before it.
  const std::uint64_t before = fx->PlayId();
  fx->Play();
  EXPECT_GT(fx->PlayId(), before);
}

TEST(ParticleSystemSceneTest, WithoutPlayOnAwakeItWaitsForPlay) {
  RegisterPlatformTypes();
  auto scene = LoadSceneJson(
      R"({"nodes": [{"name": "Fx", "components": [{"type": "ParticleSystem",
          "duration": 2, "loop": true, "playOnAwake": false, "burst": 3, "rate": 5,
          "sizeOverLife": [0.5, 1], "colorOverLife": ["#FF8000", [0, 0, 0, 0]],
          "additive": false, "follow": true}]}]})",
      "game.json");
  scene->Activate();
  ParticleSystem* fx = scene->Find("Fx")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_EQ(fx->Duration(), 2.0f);
  EXPECT_TRUE(fx->Loop());
  EXPECT_EQ(fx->EmissionCount(), 0);  // nothing before the first play
  EXPECT_EQ(fx->burst, 3);
  EXPECT_EQ(fx->rate, 5.0f);
  EXPECT_EQ(fx->sizeOverLife, (std::vector<float>{0.5f, 1.0f}));
  ASSERT_EQ(fx->colorOverLife.size(), 2u);
  // The green byte of the hex colour is 0x80, which is 128 out of 255.
  EXPECT_FLOAT_EQ(fx->colorOverLife[0].g, 128.0f / 255.0f);
  EXPECT_FALSE(fx->additive);
  EXPECT_TRUE(fx->follow);
  fx->Play();
  EXPECT_TRUE(fx->IsPlaying());
}

}  // namespace
}  // namespace Ostrel::Platform
