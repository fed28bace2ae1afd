#include "app/pause_requests.h"

#include "platform/audio/audio_backend.h"
#include "screens/lose_popup.h"
#include "screens/main_view.h"
#include "screens/screen_session.h"

namespace Ostrel::Kv {
namespace {

class PauseRequestsTest : public ScreenSession {
 protected:
  void TearDown() override {
    App::OnReturnToForeground();
    ScreenSession::TearDown();
  }
};

TEST_F(PauseRequestsTest, BackKeyTogglesTheRunsSettingsPopup) {
  Launch("game");
  App::OnBackKey(Scene());
  ASSERT_TRUE(Shown("HUD/SettingPopup"));
  EXPECT_EQ(Platform::Time::TimeScale(), 0.0f);
  Frames(2);  // the popup's first frame attaches its handlers; the key still closes it after
  App::OnBackKey(Scene());
  EXPECT_FALSE(Shown("HUD/SettingPopup"));
  EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);

  // The key and the button are the same popup: opened by the button, the key closes it.
  Tap("HUD/SettingButton");
  ASSERT_TRUE(Shown("HUD/SettingPopup"));
  App::OnBackKey(Scene());
  EXPECT_FALSE(Shown("HUD/SettingPopup"));
  EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
}

TEST_F(PauseRequestsTest, LeavingTheForegroundPausesOnceAndComingBackOnlyResumesSound) {
  Launch("game");
  App::OnLeaveForeground(&Scene());
  // Focus loss and minimising arrive together; the second must not reopen or double-pause.
  App::OnLeaveForeground(&Scene());
  EXPECT_TRUE(Platform::Audio::Paused());
  ASSERT_TRUE(Shown("HUD/SettingPopup"));
  EXPECT_EQ(Platform::Time::TimeScale(), 0.0f);

  App::OnReturnToForeground();
  EXPECT_FALSE(Platform::Audio::Paused());
  EXPECT_TRUE(Shown("HUD/SettingPopup")) << "the player comes back to a paused run";
  EXPECT_EQ(Platform::Time::TimeScale(), 0.0f);

  App::OnBackKey(Scene());
  EXPECT_FALSE(Shown("HUD/SettingPopup"));
  EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
}

TEST_F(PauseRequestsTest, ADecidedRunIsLeftAlone) {
  Launch("game");
  MainView* hud = Scene().FindObjectOfType<MainView>();
  ASSERT_NE(hud, nullptr);
  hud->losePopup->GetNode()->SetActive(true);
  App::OnBackKey(Scene());
  App::OnLeaveForeground(&Scene());
  EXPECT_FALSE(Shown("HUD/SettingPopup"));
  EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(Platform::Audio::Paused()) << "sound still holds in the background";
}

TEST_F(PauseRequestsTest, OnTheHomeScreenBackClosesTheOpenPopupAndOtherwiseDoesNothing) {
  Launch("home");
  App::OnBackKey(Scene());
  EXPECT_FALSE(Shown("Canvas/SettingPopup"));
  EXPECT_FALSE(Shown("Canvas/ShopPopup"));
  EXPECT_EQ(Engine().CurrentIndex(), 0);

  Tap("Canvas/Home/SettingButton");
  ASSERT_TRUE(Shown("Canvas/SettingPopup"));
  App::OnBackKey(Scene());
  EXPECT_FALSE(Shown("Canvas/SettingPopup"));
  EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);

  Tap("Canvas/Home/ShopButton");
  ASSERT_TRUE(Shown("Canvas/ShopPopup"));
  App::OnBackKey(Scene());
  EXPECT_FALSE(Shown("Canvas/ShopPopup"));

  // Home has no run to pause: leaving only holds the sound.
  App::OnLeaveForeground(&Scene());
  EXPECT_FALSE(Shown("Canvas/SettingPopup"));
  EXPECT_TRUE(Platform::Audio::Paused());
}

}  // namespace
}  // namespace Ostrel::Kv
