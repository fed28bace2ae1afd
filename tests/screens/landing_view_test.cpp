/*
 * Runs the home scene headless, reads its labels by node path, then taps the play buttons to see
 * the mode stored and the game scene loaded. Each test starts from an empty data folder, and a
 * second Launch keeps what was saved by the first.
 */
#include "screens/landing_view.h"

#include "screens/screen_session.h"

namespace Ostrel::Kv {
namespace {

class LandingViewTest : public ScreenSession {};

TEST_F(LandingViewTest, AFreshInstallShowsLevelOneNoRecordAndNoGold) {
  Launch("home");
  EXPECT_EQ(TextOf("Canvas/Home/Level"), "Level 1");
  EXPECT_EQ(TextOf("Canvas/Home/Distance"), "0m");
  EXPECT_EQ(TextOf("Canvas/Home/Gold/Value"), "0");
  EXPECT_FALSE(Shown("Canvas/SettingPopup"));
  EXPECT_FALSE(Shown("Canvas/ShopPopup"));
}

TEST_F(LandingViewTest, SavedProgressShowsOnTheLabels) {
  Launch("home");
  // The stored level counts from zero and the label from one, so 6 reads Level 7.
  UserData::SetLevel(6);
  UserData::SetDistance(1234);
  UserData::SetGold(2500);
  Launch("home");
  EXPECT_EQ(TextOf("Canvas/Home/Level"), "Level 7");
  EXPECT_EQ(TextOf("Canvas/Home/Distance"), "1234m");
  EXPECT_EQ(TextOf("Canvas/Home/Gold/Value"), "2500");
}

TEST_F(LandingViewTest, PlayButtonsStoreTheModeAndLoadTheGameScene) {
  struct Case {
    const char* button;
    GameMode mode;
  } cases[] = {{"Canvas/Home/EndlessButton", GameMode::Endless},
               {"Canvas/Home/NormalButton", GameMode::Normal}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button);
    // Start from the other mode, as after a run of it.
    GameManager::Mode = k.mode == GameMode::Normal ? GameMode::Endless : GameMode::Normal;
    // Launch passes Normal unless told otherwise, so the starting mode is handed over explicitly.
    Launch("home", GameManager::Mode);
    Tap(k.button);
    EXPECT_EQ(GameManager::Mode, k.mode);
    // Index 1 is the game scene, 0 the home scene.
    EXPECT_EQ(Engine().CurrentIndex(), 1);
    EXPECT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(UserData::Gold(), 0) << "playing is free";
  }
}

TEST_F(LandingViewTest, TheGoldLabelStopsFollowingOnceTheHomeSceneIsGone) {
  Launch("home");
  Tap("Canvas/Home/NormalButton");
  ASSERT_EQ(Engine().CurrentIndex(), 1);
  EXPECT_FALSE(UserData::onGoldChanged.HasListeners());
  UserData::SetGold(10);  // would reach a freed label if the subscription outlived the scene
}

}  // namespace
}  // namespace Ostrel::Kv
