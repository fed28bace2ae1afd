/*
 * Ends runs by hand and checks the win popup: the gold paid by its two claim buttons, the panel
 * shown for the game mode, and what the home button records. A case launches the game scene, sets
 * the saved values, calls EndRun and then taps through the popup. Claiming comes first, because
 * the home button is hidden until a reward has been taken. Gold is paid at the claim, while level
 * and distance change on the way home.
 */
#include "screens/win_popup.h"

#include "screens/main_view.h"
#include "screens/screen_session.h"

namespace Ostrel::Kv {
namespace {

class WinPopupTest : public ScreenSession {
 protected:
  // Decides the run the way the run controller does, then waits out the HUD's 1 s.
  void EndRun(int dist, int kill) {
    Get<MainView>("HUD")->ShowWin(dist, kill);
    Frames(62);
  }
};

TEST_F(WinPopupTest, EachClaimPaysItsMultipleOfTheKillRewardOnceThenOnlyHomeIsLeft) {
  // The rows fit a reward of 100 plus 1 for ten full kills: 19 kills give 101, 250 give 125. A
  // triple claim pays three times that, so 101 becomes 303.
  struct Case {
    int kills, single;
    bool triple;
    int paid;
  } cases[] = {
      {0, 100, false, 100},   {0, 100, true, 300},   {7, 100, false, 100},  {7, 100, true, 300},
      {10, 101, false, 101},  {10, 101, true, 303},  {19, 101, false, 101}, {19, 101, true, 303},
      {250, 125, false, 125}, {250, 125, true, 375},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.kills) + (k.triple ? " kills, triple" : " kills, single"));
    Launch("game");
    // A balance other than zero shows that the reward is added, not stored over the old gold: 40
    // and 303 make 343.
    UserData::SetGold(40);
    EndRun(300, k.kills);
    ASSERT_TRUE(Shown("HUD/WinPopup"));
    EXPECT_EQ(TextOf("HUD/WinPopup/Gold/Value"), std::to_string(k.single));
    EXPECT_FALSE(Shown("HUD/WinPopup/HomeButton"));
    EXPECT_TRUE(Usable("HUD/WinPopup/ClaimButton"));
    EXPECT_TRUE(Usable("HUD/WinPopup/TripleClaimButton"));

    Tap(k.triple ? "HUD/WinPopup/TripleClaimButton" : "HUD/WinPopup/ClaimButton");
    EXPECT_EQ(UserData::Gold(), 40 + k.paid);
    EXPECT_FALSE(Shown("HUD/WinPopup/ClaimButton"));
    EXPECT_FALSE(Shown("HUD/WinPopup/TripleClaimButton"));
    EXPECT_TRUE(Usable("HUD/WinPopup/HomeButton"));
    // The label counts up to the amount actually paid, never down, and stays there.
    int shown = std::stoi(TextOf("HUD/WinPopup/Gold/Value"));
    for (int frame = 0; frame < 60; ++frame) {
      Frames(1);
      const int now = std::stoi(TextOf("HUD/WinPopup/Gold/Value"));
      EXPECT_GE(now, shown);
      shown = now;
    }
    EXPECT_EQ(TextOf("HUD/WinPopup/Gold/Value"), std::to_string(k.paid));
    // Hidden now: a second tap on either spot pays nothing more.
    Tap("HUD/WinPopup/ClaimButton");
    Tap("HUD/WinPopup/TripleClaimButton");
    EXPECT_EQ(UserData::Gold(), 40 + k.paid);
  }
}

TEST_F(WinPopupTest, EndlessShowsTheOldRecordAndHomeKeepsOnlyABetterDistance) {
  struct Case {
    // A shorter run, a longer one and a tie: 480 and 500 leave the record of 500, 520 replaces it.
    int dist, best, savedAfter;
  } cases[] = {{480, 500, 500}, {520, 500, 520}, {500, 500, 500}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.dist) + "m against " + std::to_string(k.best) + "m");
    Launch("game", GameMode::Endless);
    UserData::SetDistance(k.best);
    UserData::SetLevel(2);
    EndRun(k.dist, 30);
    EXPECT_TRUE(Shown("HUD/WinPopup/EndlessPanel"));
    EXPECT_FALSE(Shown("HUD/WinPopup/NormalPanel"));
    EXPECT_EQ(TextOf("HUD/WinPopup/EndlessPanel/CurDist"),
              "Distance: " + std::to_string(k.dist) + "m");
    EXPECT_EQ(TextOf("HUD/WinPopup/EndlessPanel/MaxDist"),
              "Highscore: " + std::to_string(k.best) + "m");
    Tap("HUD/WinPopup/ClaimButton");
    EXPECT_EQ(UserData::Distance(), k.best) << "recorded only on the way home";
    Tap("HUD/WinPopup/HomeButton");
    EXPECT_EQ(Engine().CurrentIndex(), 0);
    EXPECT_EQ(UserData::Distance(), k.savedAfter);
    // An endless run must not count as a won level.
    EXPECT_EQ(UserData::Level(), 2);
    EXPECT_EQ(TextOf("Canvas/Home/Distance"), std::to_string(k.savedAfter) + "m");
    EXPECT_EQ(GameManager::Mode, GameMode::Endless);
  }
}

TEST_F(WinPopupTest, AWonNormalRunRaisesTheLevelOnTheWayHomeAndSurvivesARestart) {
  Launch("game");
  UserData::SetLevel(3);
  UserData::SetDistance(77);
  EndRun(900, 0);
  EXPECT_TRUE(Shown("HUD/WinPopup/NormalPanel"));
  EXPECT_FALSE(Shown("HUD/WinPopup/EndlessPanel"));
  Tap("HUD/WinPopup/TripleClaimButton");
  EXPECT_EQ(UserData::Level(), 3);
  Tap("HUD/WinPopup/HomeButton");
  EXPECT_EQ(Engine().CurrentIndex(), 0);
  EXPECT_EQ(UserData::Level(), 4);
  // The 900 of this normal run must not touch the endless record.
  EXPECT_EQ(UserData::Distance(), 77);
  // The label is one above the stored level, so 4 reads as Level 5.
  EXPECT_EQ(TextOf("Canvas/Home/Level"), "Level 5");

  Launch("home");
  EXPECT_EQ(UserData::Level(), 4);
  // No kills pay 100, tripled to 300.
  EXPECT_EQ(UserData::Gold(), 300);
  EXPECT_EQ(TextOf("Canvas/Home/Gold/Value"), "300");
}

}  // namespace
}  // namespace Ostrel::Kv
