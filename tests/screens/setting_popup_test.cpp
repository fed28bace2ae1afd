/*
 * Opens the settings popup by taps on the real home and game scenes and checks what closing,
 * quitting, moving the sliders and rating do. An open popup holds the global time scale at zero,
 * so closing and quitting must both put it back to one, or the next scene would start frozen.
 * Slider values go to UserData and reach the audio sources at once, and a second Launch shows that
 * they were saved.
 */
#include "screens/setting_popup.h"

#include "platform/audio/audio_source.h"
#include "platform/ui/ui_slider.h"
#include "screens/screen_session.h"
#include "squad/user_group.h"

namespace Ostrel::Kv {
namespace {

class SettingPopupTest : public ScreenSession {};

TEST_F(SettingPopupTest, OpenFreezesTheRunAndCloseResumesIt) {
  Launch("game");
  const glm::vec3 start = GameManager::Instance()->Squad()->Pos();
  // The squad does not set off at once, so frames run until its position changes, for at most 1200
  // frames or 20 s. The assertion after the loop tells a real start from a timeout.
  int frames = 0;
  while (GameManager::Instance()->Squad()->Pos() == start && frames++ < 1200) Frames(1);
  ASSERT_NE(GameManager::Instance()->Squad()->Pos(), start) << "the squad never set off";

  Tap("HUD/SettingButton");
  ASSERT_TRUE(Shown("HUD/SettingPopup"));
  EXPECT_EQ(Platform::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown("HUD/SettingPopup/QuitButton"));
  const glm::vec3 paused = GameManager::Instance()->Squad()->Pos();
  const float sceneTime = Platform::Time::SceneTime();
  // A full second of frames still ticks, but at time scale zero nothing moves, so exact equality
  // is the right check.
  Frames(60);
  EXPECT_EQ(GameManager::Instance()->Squad()->Pos(), paused);
  EXPECT_EQ(Platform::Time::SceneTime(), sceneTime);

  Tap("HUD/SettingPopup/CloseButton");
  EXPECT_FALSE(Shown("HUD/SettingPopup"));
  EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
  Frames(10);
  EXPECT_NE(GameManager::Instance()->Squad()->Pos(), paused);
}

TEST_F(SettingPopupTest, QuitIsOnlyInTheRunAndLandsHomeUnpaused) {
  Launch("home");
  Tap("Canvas/Home/SettingButton");
  ASSERT_TRUE(Shown("Canvas/SettingPopup"));
  EXPECT_EQ(Platform::Time::TimeScale(), 0.0f);
  EXPECT_FALSE(Shown("Canvas/SettingPopup/QuitButton"));
  Tap("Canvas/SettingPopup/CloseButton");
  EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);

  Launch("game");
  // A level other than zero shows up both a reset and an unearned level-up.
  UserData::SetLevel(1);
  Tap("HUD/SettingButton");
  Tap("HUD/SettingPopup/QuitButton");
  EXPECT_EQ(Engine().CurrentIndex(), 0);
  EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_FALSE(Shown("Canvas/SettingPopup"));
  EXPECT_EQ(UserData::Level(), 1) << "an abandoned run records nothing";
}

TEST_F(SettingPopupTest, SlidersSaveAndApplyAtOnceAndComeBackAfterARestart) {
  Launch("home");
  Tap("Canvas/Home/SettingButton");
  auto* sound = Get<Platform::Slider>("Canvas/SettingPopup/SoundSlider");
  auto* gun = Get<Platform::Slider>("Canvas/SettingPopup/GunSlider");
  auto* music = Get<Platform::Slider>("Canvas/SettingPopup/MusicSlider");
  // Get records a failure and returns null for a missing slider, so the test stops here before
  // using one.
  ASSERT_TRUE(sound && gun && music);
  EXPECT_FLOAT_EQ(gun->Value(), 1.0f);
  // Three different values, so that a slider wired to the wrong setting is noticed.
  sound->SetValue(0.5f);
  gun->SetValue(0.0f);
  music->SetValue(0.25f);
  EXPECT_FLOAT_EQ(UserData::Sound1(), 0.5f);
  EXPECT_FLOAT_EQ(UserData::Sound2(), 0.0f);
  EXPECT_FLOAT_EQ(UserData::Music(), 0.25f);
  // Base volumes of the scene's sources (1, 0.8, 0.5) times the saved factors.
  EXPECT_FLOAT_EQ(Get<Platform::AudioSource>("AudioManager/Sound")->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(Get<Platform::AudioSource>("AudioManager/Gun")->Volume(), 0.0f);
  // The music source's base of 0.5 times the saved 0.25.
  EXPECT_FLOAT_EQ(Get<Platform::AudioSource>("AudioManager/Music")->Volume(), 0.125f);

  Launch("home");
  EXPECT_FLOAT_EQ(UserData::Sound2(), 0.0f);
  // Read before the popup is opened, so the saved factor must have been applied at start-up and
  // not by the sliders.
  EXPECT_FLOAT_EQ(Get<Platform::AudioSource>("AudioManager/Music")->Volume(), 0.125f);
  Tap("Canvas/Home/SettingButton");
  EXPECT_FLOAT_EQ(Get<Platform::Slider>("Canvas/SettingPopup/SoundSlider")->Value(), 0.5f);
  EXPECT_FLOAT_EQ(Get<Platform::Slider>("Canvas/SettingPopup/GunSlider")->Value(), 0.0f);
  EXPECT_FLOAT_EQ(Get<Platform::Slider>("Canvas/SettingPopup/MusicSlider")->Value(), 0.25f);
}

TEST_F(SettingPopupTest, RateOpensTheConfiguredStorePageThroughTheRecorder) {
  Launch("home");
  // The headless session already has the recorder on, so the tap leaves a request to read back.
  EXPECT_TRUE(Platform::Url::IsRecording());
  Tap("Canvas/Home/SettingButton");
  Tap("Canvas/SettingPopup/RateButton");
  const std::string& url = Get<SettingPopup>("Canvas/SettingPopup")->storeUrl;
  EXPECT_FALSE(url.empty());
  EXPECT_EQ(Platform::Url::LastRequest(), url);
  EXPECT_TRUE(Shown("Canvas/SettingPopup")) << "rating does not close the popup";
}

}  // namespace
}  // namespace Ostrel::Kv
