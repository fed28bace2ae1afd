/*
 * Checks how AudioManager limits repeated sounds, scales volumes and hands over from one scene to
 * the next. AudioScene builds a wired manager, Frame moves the clock, and the static Play calls
 * end up as records in the silent backend, where Count and Last read them. Clock, records and
 * saved volumes are shared between tests, so the fixture resets them around each one.
 */
#include "services/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/audio_silent_backend.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "services/user_data.h"

namespace Ostrel::Kv {
namespace {

using Platform::AudioClip;
namespace AudioClips = Platform::AudioClips;
using Platform::AudioSource;
using Platform::PlayRecord;

// A scene with the three sources and a manager wired to them, as the scene files do it.
struct AudioScene {
  explicit AudioScene(float gunBase = 0.8f) {
    music = AddSource("Music", 0.5f);
    sound = AddSource("Sound", 1.0f);
    gun = AddSource("Gun", gunBase);
    manager = scene->CreateNode("AudioManager")->AddComponent<AudioManager>();
    manager->musicSource = music;
    manager->soundSource = sound;
    manager->gunSource = gun;
    manager->gunNormalClip = Clip("test.gunNormal");
    manager->gunRocketClip = Clip("test.gunRocket");
    manager->explosionRocketClip = Clip("test.explosionRocket");
    manager->userDeadClip = Clip("test.userDead");
    manager->boxClip = Clip("test.box");
    // The sources, clips and base volumes are in place before activation, so the manager never
    // wakes half wired.
    scene->Activate();
    Platform::SetCurrentScene(scene.get());
  }
  AudioSource* AddSource(const char* name, float volume) {
    AudioSource* s = scene->CreateNode(name)->AddComponent<AudioSource>();
    s->SetVolume(volume);
    return s;
  }
  static const AudioClip* Clip(const std::string& name) {
    return &AudioClips::Register(AudioClip(name, 44100, 1, std::vector<float>(32, 0.1f)));
  }

  // Owns the nodes and their components; the raw pointers below are valid only as long as this
  // scene lives.
  std::unique_ptr<Platform::Scene> scene = std::make_unique<Platform::Scene>("game");
  AudioSource* music = nullptr;
  AudioSource* sound = nullptr;
  AudioSource* gun = nullptr;
  AudioManager* manager = nullptr;
};

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    Platform::Audio::UseSilent();
    // Drops the records of earlier tests, which would otherwise add to the counts.
    Platform::Audio::Silent().Clear();
  }
  void TearDown() override {
    // The volumes are static state, so a test that lowers them would change the next one.
    UserData::SetSound1(1.0f);
    UserData::SetSound2(1.0f);
    UserData::SetMusic(1.0f);
  }
  static void Frame(float dt) { Platform::Time::BeginFrame(dt); }
  // The test registers its clips under "test.<name>" so the game's own clips stay untouched.
  static size_t Count(const std::string& clip) {
    return Platform::Audio::Silent().CountOf("test." + clip);
  }
  // Needs at least one recorded play, since it takes the back of the list.
  static const PlayRecord& Last() { return Platform::Audio::Silent().Plays().back(); }
};

TEST_F(AudioManagerTest, GunFireSoundsOncePerWindowCountedFromTheLastShotPlayed) {
  AudioScene s;
  Frame(0.5f);
  for (int i = 0; i < 20; ++i) AudioManager::PlayGunNormal();
  ASSERT_EQ(Count("gunNormal"), 1u);
  EXPECT_EQ(Last().source, s.gun);

  // The shot played at 0.5 s. The request at 0.59 s is dropped and the one at 0.6 s plays; had the
  // dropped one restarted the window, the gun would stay silent until 0.69 s.
  Frame(0.09f);
  AudioManager::PlayGunNormal();
  EXPECT_EQ(Count("gunNormal"), 1u) << "0.09 s after the shot is still inside its window";
  Frame(0.01f);
  AudioManager::PlayGunNormal();
  EXPECT_EQ(Count("gunNormal"), 2u) << "the dropped request must not extend the window";
}

TEST_F(AudioManagerTest, ThrottleIdsAreIndependentAndUnthrottledSoundsStack) {
  AudioScene s;
  Frame(0.1f);
  for (int i = 0; i < 5; ++i) {
    AudioManager::PlayGunNormal();
    AudioManager::PlayGunRocket();
    AudioManager::PlayExplosionRocket();
    AudioManager::PlayUserDead();
  }
  for (int i = 0; i < 10; ++i) AudioManager::PlayBox();
  for (const char* clip : {"gunNormal", "gunRocket", "explosionRocket", "userDead"})
    EXPECT_EQ(Count(clip), 1u) << clip;
  EXPECT_EQ(Count("box"), 10u);
  EXPECT_EQ(Last().source, s.sound);

  // 0.05 s is enough for the rocket but not for the normal gun, so the two windows differ in
  // length as well as being counted apart.
  Frame(0.05f);
  AudioManager::PlayGunRocket();
  AudioManager::PlayGunNormal();
  EXPECT_EQ(Count("gunRocket"), 2u) << "rockets have the short window";
  EXPECT_EQ(Count("gunNormal"), 1u);
}

TEST_F(AudioManagerTest, SavedFactorsScaleTheBaseVolumeOfTheirOwnSource) {
  // Each source starts from its own base: the gun goes from 0.8 to 0.4, the music from 0.5 to
  // 0.25. The sound source follows the first sound factor, still 1, and stays at 1.0.
  AudioScene s(0.8f);
  UserData::SetSound2(0.5f);
  UserData::SetMusic(0.5f);
  AudioManager::ApplyVolume();
  EXPECT_FLOAT_EQ(s.gun->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(s.music->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(s.sound->Volume(), 1.0f);

  // Applying twice scales the base, never the already scaled volume.
  UserData::SetSound1(0.3f);
  AudioManager::ApplySoundVolume();
  // Scaling the current volume again would give 0.2 here.
  EXPECT_FLOAT_EQ(s.gun->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(s.sound->Volume(), 0.3f);

  Frame(0.1f);
  AudioManager::PlayGunNormal();
  EXPECT_FLOAT_EQ(Last().volume, 0.4f);
}

TEST_F(AudioManagerTest, NewManagerResetsThrottlesAndReplacesTheOldOne) {
  auto first = std::make_unique<AudioScene>();
  Frame(0.2f);
  AudioManager::PlayUserDead();
  first.reset();
  EXPECT_EQ(AudioManager::instance, nullptr);
  AudioManager::PlayBox();  // no live manager: nothing happens
  EXPECT_EQ(Count("box"), 0u);

  // The scene clock starts again, so a time kept from the first manager, 0.2 s, would lie ahead of
  // the new 0.01 s and block the sound. The count is 2 because the backend still holds the first
  // play.
  Platform::Time::ResetSceneClock();
  AudioScene second;
  EXPECT_EQ(AudioManager::instance, second.manager);
  Frame(0.01f);
  AudioManager::PlayUserDead();
  EXPECT_EQ(Count("userDead"), 2u);
}

TEST_F(AudioManagerTest, PausedClockKeepsAThrottledIdBlocked) {
  AudioScene s;
  Frame(0.3f);
  AudioManager::PlayExplosionRocket();
  // Ten frames of 0.1 s pass without moving the scaled clock, so the window stays open. After the
  // pause 0.05 s of running time is enough to end it.
  Platform::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) {
    Frame(0.1f);
    AudioManager::PlayExplosionRocket();
  }
  EXPECT_EQ(Count("explosionRocket"), 1u);
  Platform::Time::SetTimeScale(1.0f);
  Frame(0.05f);
  AudioManager::PlayExplosionRocket();
  EXPECT_EQ(Count("explosionRocket"), 2u);
}

}  // namespace
}  // namespace Ostrel::Kv
