/*
 * Checks how many particles the emitters release for the effects gathered from a scene, and how
 * the fixed pool of 64 holds them. Each frame advances the scene first, so the effects' clocks
 * move, and then gathers the active effects and updates the emitters with the same delta. Live
 * counts are compared with the burst plus the rate over the time played.
 */
#include "platform/particles/particle_emitters.h"

#include <gtest/gtest.h>

#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/frame_objects.h"

namespace Ostrel::Platform {
namespace {

constexpr float kDt = 0.1f;

class ParticleEmittersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    node = scene.CreateNode("Fx");
    fx = node->AddComponent<ParticleSystem>();
    fx->SetDuration(1.0f);
    fx->burst = 5;
    fx->rate = 10.0f;
    fx->lifetime = {10.0f, 10.0f};  // outlive the test, so live counts are emission counts
    scene.Activate();
  }
  void TearDown() override { Time::Reset(); }
  // One frame as the window runs it: the scene's updates, then the renderer's particles.
  void Frame() {
    Time::BeginFrame(kDt);
    scene.RunStarts();
    scene.RunUpdates();
    Emit(Time::DeltaTime());
  }
  std::size_t Live() const { return emitters.Pool().Live().size(); }
  // The renderer's particle step on the scene's active effects.
  void Emit(float dt) {
    objects.Gather(scene);
    emitters.Update(objects.effects, dt);
  }

  Scene scene{"test"};
  Node* node = nullptr;
  ParticleSystem* fx = nullptr;
  ParticleEmitters emitters{64};
  FrameObjects objects;
};

TEST_F(ParticleEmittersTest, EmitsTheBurstThenTheRateUntilTheEffectEnds) {
  Emit(0.0f);
  EXPECT_EQ(Live(), 5u);
  // Five frames of 0.1 s at 10 per second add 5 to the burst of 5.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(Live(), 10u);
  // The frames now total 1.5 s, but the effect lasts 1 s, so emission stops at 5 + 10 = 15.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_EQ(Live(), 15u);
  Frame();
  EXPECT_EQ(Live(), 15u);
}

TEST_F(ParticleEmittersTest, APooledEffectHandedOutAgainEmitsAfresh) {
  for (int i = 0; i < 15; ++i) Frame();
  ASSERT_EQ(Live(), 15u);
  node->SetActive(false);
  Frame();
  node->SetActive(true);  // plays on awake
  // A zero delta adds nothing from the rate, so the rise from 15 to 20 is the new play's burst
  // alone.
  Emit(0.0f);
  EXPECT_EQ(Live(), 20u);
  fx->Stop();
  Frame();
  EXPECT_EQ(Live(), 20u);
}

TEST_F(ParticleEmittersTest, ALoopingFloodStaysWithinTheFixedCapacity) {
  fx->SetLoop(true);
  // At 0.1 s a frame this asks for about 200 particles each time, far beyond the 64 slots, so some
  // must be dropped.
  fx->rate = 2000.0f;
  fx->lifetime = {0.3f, 0.6f};
  for (int i = 0; i < 5; ++i) Frame();  // warm
  const Particle* storage = emitters.Pool().Live().data();
  for (int i = 0; i < 50; ++i) {
    Frame();
    EXPECT_LE(Live(), 64u);
  }
  // An unchanged address shows that the storage was not reallocated.
  EXPECT_EQ(emitters.Pool().Live().data(), storage);
  EXPECT_GT(emitters.Pool().Dropped(), 0u);
}

TEST_F(ParticleEmittersTest, LeavesTheGlobalRandomSequenceAlone) {
  fx->speed = {1.0f, 5.0f};
  fx->spread = 180.0f;
  Random::Seed(42);
  // The same seed must give this value again after ten frames of emission; a single draw by the
  // emitters from the shared generator would shift the sequence.
  const int expected = Random::Range(0, 1 << 30);
  Random::Seed(42);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Random::Range(0, 1 << 30), expected);
}

TEST_F(ParticleEmittersTest, FollowingParticlesMoveWithTheirNodeOthersStayInTheWorld) {
  fx->speed = {0.0f, 0.0f};
  fx->burst = 1;
  fx->rate = 0.0f;
  Node* worn = scene.CreateNode("Worn");
  // Copies the settings of fx, so both effects release one motionless particle and differ only in
  // follow.
  ParticleSystem* heal = worn->AddComponent<ParticleSystem>(*fx);
  heal->follow = true;
  heal->Play();
  Emit(0.0f);
  ASSERT_EQ(Live(), 2u);
  node->SetPosition({3.0f, 0.0f, 0.0f});
  worn->SetPosition({0.0f, 0.0f, 4.0f});
  Frame();
  for (const Particle& p : emitters.Pool().Live()) {
    if (p.followId != 0)
      EXPECT_FLOAT_EQ(p.position.z, 4.0f);
    else
      EXPECT_FLOAT_EQ(p.position.x, 0.0f);
  }
}

}  // namespace
}  // namespace Ostrel::Platform
