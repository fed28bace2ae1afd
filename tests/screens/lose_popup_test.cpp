/*
 * Checks the gold paid for a lost run: the reward formula alone, then the popup on the real game
 * scene, opened through the main view's delayed ShowLose or directly through Show. The gold is
 * credited when the popup opens, so going home must add nothing more.
 */
#include "screens/lose_popup.h"

#include "screens/main_view.h"
#include "screens/screen_session.h"

namespace Ostrel::Kv {
namespace {

// 6 / 12.5 = 0.48 gives 0 and 7 / 12.5 = 0.56 gives 1; likewise 2.48 and 2.56 split 31 from 32.
TEST(LosePopupReward, KillsOverTwelveAndAHalfRoundedToNearest) {
  struct Case {
    int kills, reward;
  } cases[] = {{0, 0}, {6, 0}, {7, 1}, {10, 1}, {19, 2}, {31, 2}, {32, 3}, {250, 20}, {1000, 80}};
  for (const Case& k : cases) EXPECT_EQ(LosePopup::GetReward(k.kills), k.reward) << k.kills;
}

class LosePopupTest : public ScreenSession {};

TEST_F(LosePopupTest, ShowPaysAtOnceAndLeavesLevelAndRecordAlone) {
  Launch("game");
  UserData::SetGold(5);
  UserData::SetLevel(2);
  UserData::SetDistance(120);
  Get<MainView>("HUD")->ShowLose(250);
  // 62 frames of 1/60 s just pass the one-second wait.
  Frames(62);
  ASSERT_TRUE(Shown("HUD/LosePopup"));
  EXPECT_EQ(TextOf("HUD/LosePopup/Gold/Value"), "20");
  EXPECT_EQ(UserData::Gold(), 25);
  Tap("HUD/LosePopup/HomeButton");
  EXPECT_EQ(Engine().CurrentIndex(), 0);
  EXPECT_EQ(UserData::Gold(), 25);
  EXPECT_EQ(UserData::Level(), 2);
  EXPECT_EQ(UserData::Distance(), 120);
}

TEST_F(LosePopupTest, ReplayStartsANewGameSceneInTheSameMode) {
  Launch("game", GameMode::Endless);
  Frames(120);
  Get<LosePopup>("HUD/LosePopup")->Show(6);
  Frames(1);
  EXPECT_EQ(TextOf("HUD/LosePopup/Gold/Value"), "0");
  Tap("HUD/LosePopup/ReplayButton");
  EXPECT_EQ(Engine().CurrentIndex(), 1);
  EXPECT_LT(Platform::Time::SceneTime(), 0.1f) << "a fresh scene";
  EXPECT_NE(GameManager::Instance(), nullptr);
  EXPECT_FALSE(Shown("HUD/LosePopup"));
  EXPECT_EQ(GameManager::Mode, GameMode::Endless);
  EXPECT_EQ(UserData::Gold(), 0);
}

}  // namespace
}  // namespace Ostrel::Kv
