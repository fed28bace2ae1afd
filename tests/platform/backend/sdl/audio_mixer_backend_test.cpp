#include "platform/backend/sdl/audio_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_silent_backend.h"
#include "platform/backend/backend.h"

namespace Ostrel::Platform {
namespace {

// SDL's dummy driver mixes in real time without hardware, so the real mixer path runs headless.
class MixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Backend::OpenAudioDevice()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
    mixer = dynamic_cast<MixerAudioBackend*>(&Audio::Backend());
    ASSERT_NE(mixer, nullptr);
    // SDL_mixer stamps a pause with SDL_GetTicks(); a pause in SDL's first millisecond would
    // read as no pause at all.
    SDL_Delay(2);
  }
  void TearDown() override {
    Audio::SetPaused(false);
    Audio::UseSilent();
    SDL_setenv("SDL_AUDIODRIVER", "", 1);
  }

  MixerAudioBackend* mixer = nullptr;
  const AudioClip loopClip{"mixerLoop", 22050, 1, std::vector<float>(2205, 0.25f)};
};

// Opened ahead on its own thread, the device is the audio layer's only once OpenAudioDevice
// hands it over; one never handed over is closed by Shutdown.
TEST(MixerAudioOpeningTest, ADeviceOpenedAheadIsHandedOverByTheNextOpen) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Backend::StartOpeningAudioDevice();
  EXPECT_FALSE(Audio::DeviceOpen());
  if (!Backend::OpenAudioDevice()) {
    SDL_setenv("SDL_AUDIODRIVER", "", 1);
    GTEST_SKIP() << "SDL's dummy audio driver is not available";
  }
  EXPECT_NE(dynamic_cast<MixerAudioBackend*>(&Audio::Backend()), nullptr);
  Backend::StartOpeningAudioDevice();  // one is open: nothing more starts
  EXPECT_TRUE(Backend::OpenAudioDevice());
  Audio::UseSilent();

  Backend::StartOpeningAudioDevice();
  Backend::Shutdown();
  EXPECT_FALSE(Audio::DeviceOpen());
  EXPECT_TRUE(Backend::OpenAudioDevice());  // a fresh open after the dropped one
  Audio::UseSilent();
  SDL_setenv("SDL_AUDIODRIVER", "", 1);
}

// A device that fails to open ahead is reported by the next open as no device; the open after
// that starts afresh once the failed one has tidied up.
TEST(MixerAudioOpeningTest, AFailedOpenAheadLeavesTheNextOpensWorking) {
  SDL_setenv("SDL_AUDIODRIVER", "noSuchDriver", 1);
  Backend::StartOpeningAudioDevice();
  EXPECT_FALSE(Backend::OpenAudioDevice());
  EXPECT_FALSE(Audio::DeviceOpen());
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  const bool dummy = Backend::OpenAudioDevice();
  Audio::UseSilent();
  SDL_setenv("SDL_AUDIODRIVER", "noSuchDriver", 1);
  Backend::StartOpeningAudioDevice();
  Backend::Shutdown();  // with the failed opening still tidying up, or its outcome not taken
  EXPECT_FALSE(Audio::DeviceOpen());
  SDL_setenv("SDL_AUDIODRIVER", "", 1);
  if (!dummy) GTEST_SKIP() << "SDL's dummy audio driver is not available";
}

TEST_F(MixerAudioBackendTest, OverlappingPlaysTakeTheirOwnChannelAndVolume) {
  const Voice a = mixer->Play(loopClip, nullptr, 1.0f, true);
  const Voice b = mixer->Play(loopClip, nullptr, 0.5f, true);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.slot, b.slot);
  EXPECT_EQ(Mix_Volume(a.slot, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_Volume(b.slot, -1), MIX_MAX_VOLUME / 2);

  mixer->SetVolume(a, 0.25f);
  EXPECT_EQ(Mix_Volume(a.slot, -1), MIX_MAX_VOLUME / 4);
  mixer->Stop(a);
  EXPECT_FALSE(Mix_Playing(a.slot));
  EXPECT_TRUE(Mix_Playing(b.slot));
}

TEST_F(MixerAudioBackendTest, FullChannelsDropTheSoundAndStaleHandlesAreIgnored) {
  std::vector<Voice> voices;
  for (int i = 0; i < MixerAudioBackend::kChannels; ++i)
    voices.push_back(mixer->Play(loopClip, nullptr, 1.0f, true));
  EXPECT_FALSE(mixer->Play(loopClip, nullptr, 1.0f, false));

  mixer->Stop(voices[3]);
  const Voice reuse = mixer->Play(loopClip, nullptr, 0.5f, true);
  ASSERT_EQ(reuse.slot, voices[3].slot);
  mixer->Stop(voices[3]);
  mixer->SetVolume(voices[3], 1.0f);
  EXPECT_TRUE(Mix_Playing(reuse.slot));
  EXPECT_EQ(Mix_Volume(reuse.slot, -1), MIX_MAX_VOLUME / 2);
}

// In the background every sound holds: music waits to go on, one-shots are not saved up.
TEST_F(MixerAudioBackendTest, PausedOutputHoldsLoopsAndDropsOneShots) {
  const Voice music = mixer->Play(loopClip, nullptr, 1.0f, true);
  Audio::SetPaused(true);
  EXPECT_TRUE(mixer->Paused());
  EXPECT_TRUE(Mix_Paused(music.slot));
  EXPECT_FALSE(mixer->Play(loopClip, nullptr, 1.0f, false));
  const Voice late = mixer->Play(loopClip, nullptr, 1.0f, true);
  ASSERT_TRUE(late);
  EXPECT_TRUE(Mix_Paused(late.slot));

  Audio::SetPaused(false);
  EXPECT_FALSE(Mix_Paused(music.slot));
  EXPECT_FALSE(Mix_Paused(late.slot));
  EXPECT_TRUE(mixer->Play(loopClip, nullptr, 1.0f, false));
}

TEST_F(MixerAudioBackendTest, RemovedDeviceFallsBackToSilence) {
  mixer->Play(loopClip, nullptr, 1.0f, true);
  SDL_Event removed{};
  removed.type = SDL_AUDIODEVICEREMOVED;
  removed.adevice.iscapture = 0;
  SDL_PushEvent(&removed);
  SDL_FlushEvent(SDL_AUDIODEVICEREMOVED);

  EXPECT_EQ(&Audio::Backend(), &Audio::Silent());
  EXPECT_FALSE(Audio::DeviceOpen());
  Audio::Silent().Clear();
  Audio::Backend().Play(loopClip, nullptr, 1.0f, false);
  EXPECT_EQ(Audio::Silent().CountOf("mixerLoop"), 1u);
}

}  // namespace
}  // namespace Ostrel::Platform
