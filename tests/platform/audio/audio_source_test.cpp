/*
 * Drives AudioSource components in a real scene and reads what they did from the silent backend,
 * whose play record and live voices stand in for sound. The fixture resets that shared backend
 * before each test, then the test sets up its sources and usually activates the scene, since
 * playOnAwake takes effect at that point. Voices from the record are then used to ask whether a
 * loop is still alive and how loud it is.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_silent_backend.h"
#include "platform/core/platform_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/core/time.h"

namespace Ostrel::Platform {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // The clock, the backend and the clip registry outlive a single test, so each is put in a known
  // state here. Silent mode is chosen before its record is cleared, and both clips are registered
  // before any scene file can name them.
  void SetUp() override {
    Time::Reset();
    RegisterPlatformTypes();
    Audio::UseSilent();
    Audio::Silent().Clear();
    shot = &AudioClips::Register(AudioClip("testShot", 44100, 1, std::vector<float>(64, 0.5f)));
    tune = &AudioClips::Register(AudioClip("testTune", 44100, 2, std::vector<float>(128, 0.1f)));
  }
  AudioSource* AddSource(const std::string& name, float volume) {
    AudioSource* s = scene.CreateNode(name)->AddComponent<AudioSource>();
    s->SetVolume(volume);
    return s;
  }
  // This is the live record, not a copy: it grows with each play, so tests copy out a voice they
  // need later.
  const std::vector<PlayRecord>& Plays() const { return Audio::Silent().Plays(); }

  Scene scene{"audio"};
  const AudioClip* shot = nullptr;
  const AudioClip* tune = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndTakeTheVolumeAtPlayTime) {
  AudioSource* s = AddSource("Sound", 0.8f);
  scene.Activate();
  s->PlayOneShot(shot);
  s->PlayOneShot(shot);
  s->SetVolume(0.25f);
  s->PlayOneShot(shot, 0.5f);
  // A null clip is ignored, which is why the record holds three plays, not four.
  s->PlayOneShot(nullptr);

  ASSERT_EQ(Plays().size(), 3u);
  for (const PlayRecord& r : Plays()) {
    EXPECT_EQ(r.clip, "testShot");
    EXPECT_EQ(r.source, s);
    EXPECT_FALSE(r.loop);
  }
  EXPECT_FLOAT_EQ(Plays()[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(Plays()[1].volume, 0.8f);
  // The source's volume times the call's own scale: 0.25 * 0.5. The first two plays keep 0.8, as
  // the later SetVolume does not reach back to one-shots.
  EXPECT_FLOAT_EQ(Plays()[2].volume, 0.125f);
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroAndOne) {
  AudioSource* s = AddSource("Sound", 1.0f);
  for (const auto& [set, expected] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}}) {
    s->SetVolume(set);
    EXPECT_FLOAT_EQ(s->Volume(), expected) << "set " << set;
  }
}

TEST_F(AudioSourceTest, MusicLoopsFromEnableFollowsVolumeAndStopsWhenDisabled) {
  // The settings go in before Activate, because activation is what starts the music.
  AudioSource* music = AddSource("Music", 0.6f);
  music->clip = tune;
  music->loop = true;
  music->playOnAwake = true;
  scene.Activate();

  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_TRUE(Plays()[0].loop);
  const Voice first = Plays()[0].voice;
  // Played straight on the backend with no source, as a bystander that the volume change and the
  // stops below must not touch.
  const Voice neighbour = Audio::Silent().Play(*tune, nullptr, 0.9f, true);
  music->SetVolume(0.3f);
  EXPECT_EQ(Audio::Silent().VolumeOf(first), 0.3f);
  EXPECT_EQ(Audio::Silent().VolumeOf(neighbour), 0.9f) << "only the source's own voice follows";

  // Play restarts the own clip instead of stacking a second loop.
  music->Play();
  EXPECT_FALSE(Audio::Silent().VolumeOf(first));
  const Voice second = Plays().back().voice;
  EXPECT_EQ(Audio::Silent().VolumeOf(second), 0.3f);

  music->GetNode()->SetActive(false);
  EXPECT_FALSE(Audio::Silent().VolumeOf(second));
  // The voice already ended when the node was switched off, so this Stop has nothing of its own to
  // end and must not hit the neighbour.
  music->Stop();
  EXPECT_EQ(Audio::Silent().VolumeOf(neighbour), 0.9f);
}

TEST_F(AudioSourceTest, InactiveOrDisabledSourcePlaysNothing) {
  AudioSource* off = AddSource("Off", 1.0f);
  AudioSource* disabled = AddSource("Disabled", 1.0f);
  // playOnAwake stays off, so Activate records nothing and an empty record at the end speaks for
  // the calls in the loop alone.
  off->clip = disabled->clip = tune;
  scene.Activate();
  off->GetNode()->SetActive(false);
  disabled->SetEnabled(false);
  for (AudioSource* s : {off, disabled}) {
    s->PlayOneShot(shot);
    s->Play();
  }
  EXPECT_TRUE(Plays().empty());
}

TEST_F(AudioSourceTest, CloneKeepsSettingsButNotTheOriginalsVoice) {
  AudioSource* music = AddSource("Music", 0.7f);
  music->clip = tune;
  music->loop = true;
  music->playOnAwake = true;
  scene.Activate();
  // The scene is already active, so the clone starts its own loop at once and adds the second
  // record. If it had copied the original's voice, stopping the twin would silence the original.
  Node* copy = scene.Instantiate(*music->GetNode());
  AudioSource* twin = copy->GetComponent<AudioSource>();
  EXPECT_EQ(twin->clip, tune);
  EXPECT_FLOAT_EQ(twin->Volume(), 0.7f);
  ASSERT_EQ(Plays().size(), 2u);
  EXPECT_EQ(Plays()[1].source, twin);
  twin->Stop();
  EXPECT_TRUE(Audio::Silent().VolumeOf(Plays()[0].voice)) << "the original keeps playing";
}

TEST_F(AudioSourceTest, SceneFileNamesTheClipAndRejectsAnUnknownOne) {
  auto loaded = LoadSceneJson(R"({"nodes": [{"name": "Music", "components": [
      {"type": "AudioSource", "volume": 0.5, "clip": "testTune", "loop": true,
       "playOnAwake": true}]}]})",
                              "scenes/a.json");
  auto* s = loaded->Find("Music")->GetComponent<AudioSource>();
  // Same pointer, not just the same name: the loader resolves the clip through the registry that
  // SetUp filled.
  EXPECT_EQ(s->clip, tune);
  EXPECT_TRUE(s->loop && s->playOnAwake);
  EXPECT_FLOAT_EQ(s->Volume(), 0.5f);

  // The raw string keeps its quotes, so the first case is a JSON string with an unregistered name
  // and the second a bare number, the wrong type. Both must raise a SceneError that mentions the
  // field; another exception type would escape the catch and fail the test.
  for (const char* bad : {R"("noSuchClip")", "7"}) {
    const std::string text = std::string(R"({"nodes": [{"name": "Music", "components": [
        {"type": "AudioSource", "clip": )") +
                             bad + "}]}]}";
    try {
      LoadSceneJson(text, "scenes/a.json");
      ADD_FAILURE() << "accepted clip " << bad;
    } catch (const SceneError& e) {
      EXPECT_NE(std::string(e.what()).find("clip"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace Ostrel::Platform
