/*
 * Drives the run's HUD on a small hand-built scene: labels, item buttons with cooldown fills, the
 * loading panel, notices, buff icons and the delayed result popups. The fixture stores the item
 * counts, creates the nodes and wires the view's references, and only then makes the scene live,
 * because the view uses both while it starts. The tests then call the view's methods directly,
 * step time with Frame or Run, and read the outcome off the nodes. The last test starts a view
 * with nothing wired and expects an exception.
 */
#include "screens/main_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_slider.h"
#include "screens/lose_popup.h"
#include "screens/setting_popup.h"
#include "screens/win_popup.h"
#include "services/user_data.h"
#include "squad/stat_buff.h"
#include "support/run_scene.h"

namespace Ostrel::Kv {
namespace {

class MainViewTest : public testing::Test, protected Testing::RunScene {
 protected:
  MainViewTest() : RunScene("test") {}
  using RunScene::Run;  // not testing::Test::Run

  void SetUp() override {
    UserData::Load();
    // Grenades and wall phasing both start at zero because the view treats an empty stock
    // differently for the two: one button is disabled, the other hidden.
    UserData::SetGrenade(0);
    UserData::SetHealthKit(3);
    UserData::SetWallPhasing(0);
    UserData::SetMineWalker(2);

    AddAssets();
    // One icon for each entry in the buff row, each under its own name so the order test can tell
    // them apart.
    for (int i = 0; i < 4; ++i)
      assets->buffStatIcons.push_back(Platform::Sprites::Register(
          {"hud-test-icon" + std::to_string(i), 1, 1, {255, 255, 255, 255}}));

    Platform::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    view = canvas->AddComponent<MainView>();
    view->distanceTxt = Label("Distance", canvas);
    view->killTxt = Label("Kills", canvas);
    view->buffRoot = scene.CreateNode("Buffs", canvas);
    view->buffTemplate = scene.CreateNode("BuffTemplate", canvas);
    // The shape matters: the timer image carries the fill and its first child carries the buff's
    // sprite, which the icon test looks up as child 0.
    Platform::Node* timer = scene.CreateNode("Timer", view->buffTemplate);
    timer->AddComponent<Platform::Image>();
    scene.CreateNode("Icon", timer)->AddComponent<Platform::Image>();
    view->buffTemplate->SetActive(false);
    view->loadingPanel = scene.CreateNode("Loading", canvas);
    view->loadingBarImg =
        scene.CreateNode("Bar", view->loadingPanel)->AddComponent<Platform::Image>();
    view->noteTxt = Label("Note", view->loadingPanel);
    view->noticeObj = scene.CreateNode("Notice", canvas);
    view->noticeTxt = Label("NoticeText", view->noticeObj);
    view->grenadeBtn = ItemButton("Grenade", canvas);
    view->grenadeTxt = Label("GrenadeCount", view->grenadeBtn->GetNode());
    view->healthBtn = ItemButton("Health", canvas);
    view->healthTxt = Label("HealthCount", view->healthBtn->GetNode());
    view->mineWalkerBtn = ItemButton("MineWalker", canvas);
    view->mineWalkerTxt = Label("MineWalkerCount", view->mineWalkerBtn->GetNode());
    view->wallPhasingBtn = ItemButton("WallPhasing", canvas);
    view->wallPhasingTxt = Label("WallPhasingCount", view->wallPhasingBtn->GetNode());
    view->settingBtn = ItemButton("Setting", canvas);
    view->winPopup = MakeWinPopup(canvas);
    view->losePopup = MakeLosePopup(canvas);
    view->settingPopup = MakeSettingPopup(canvas);

    // The references must be wired by now, since the set-up throws on a missing one. The
    // zero-length frame that follows lets the view start without moving time, so no fill or wait
    // has advanced when a test begins.
    GoLive();
    Frame(0.0f);  // Start
  }

  // The popups start hidden, as in the scene.
  Platform::Node* Popup(const std::string& name, Platform::Node* parent) {
    Platform::Node* n = scene.CreateNode(name, parent);
    n->SetActive(false);
    return n;
  }
  WinPopup* MakeWinPopup(Platform::Node* parent) {
    Platform::Node* n = Popup("Win", parent);
    auto* p = n->AddComponent<WinPopup>();
    p->homeBtn = ItemButton("WinHome", n);
    p->claimBtn = ItemButton("WinClaim", n);
    p->adsBtn = ItemButton("WinAds", n);
    p->goldTxt = Label("WinGold", n);
    p->normalPanel = scene.CreateNode("WinNormal", n);
    p->endlessPanel = scene.CreateNode("WinEndless", n);
    p->curDistTxt = Label("WinCur", n);
    p->maxDistTxt = Label("WinMax", n);
    return p;
  }
  LosePopup* MakeLosePopup(Platform::Node* parent) {
    Platform::Node* n = Popup("Lose", parent);
    auto* p = n->AddComponent<LosePopup>();
    p->homeBtn = ItemButton("LoseHome", n);
    p->replayBtn = ItemButton("LoseReplay", n);
    p->goldTxt = Label("LoseGold", n);
    return p;
  }
  SettingPopup* MakeSettingPopup(Platform::Node* parent) {
    Platform::Node* n = Popup("Settings", parent);
    auto* p = n->AddComponent<SettingPopup>();
    p->closeBtn = ItemButton("Close", n);
    p->rateBtn = ItemButton("Rate", n);
    p->quitBtn = ItemButton("Quit", n);
    p->soundSlider = scene.CreateNode("Sound", n)->AddComponent<Platform::Slider>();
    p->gunSlider = scene.CreateNode("Gun", n)->AddComponent<Platform::Slider>();
    p->musicSlider = scene.CreateNode("Music", n)->AddComponent<Platform::Slider>();
    return p;
  }

  Platform::Text* Label(const std::string& name, Platform::Node* parent) {
    return scene.CreateNode(name, parent)->AddComponent<Platform::Text>();
  }

  // The image sits on the button's own node because the cooldown is drawn as that image's fill,
  // which is where Fill reads it.
  Platform::Button* ItemButton(const std::string& name, Platform::Node* parent) {
    Platform::Node* n = scene.CreateNode(name, parent);
    n->AddComponent<Platform::Image>();
    return n->AddComponent<Platform::Button>();
  }

  // 0 means a cooldown has just begun, 1 that none is running.
  static float Fill(Platform::Button* b) {
    return b->GetComponent<Platform::Image>()->FillAmount();
  }

  MainView* view = nullptr;
};

TEST_F(MainViewTest, DistanceRoundsHalfToEvenAndKillsShowPlainNumbers) {
  // The ties go to the even neighbour: 12.5 and 2.5 drop to 12 and 2 while 13.5 rises to 14. 99.7
  // is no tie and simply goes to the nearest.
  const std::pair<float, const char*> cases[] = {
      {12.5f, "12m"}, {13.5f, "14m"}, {0.0f, "0m"}, {99.7f, "100m"}, {2.5f, "2m"}};
  for (auto [value, shown] : cases) {
    view->ShowDistance(value);
    EXPECT_EQ(view->distanceTxt->GetText(), shown) << value;
  }
  view->ShowZbKill(2041);
  EXPECT_EQ(view->killTxt->GetText(), "2041");
}

TEST_F(MainViewTest, SetUpShowsTheLoadingPanelWithATipAndTheItemCounts) {
  EXPECT_TRUE(view->loadingPanel->ActiveSelf());
  // The tip may be any one of these, so the test checks membership and not a fixed text.
  const std::set<std::string> tips = {
      "The more units there are, the slower they move horizontally.",
      "Landing on a mine can kill both enemies and your units.",
      "Use the 'Wall Phasing' item to help your units pass through walls.",
      "Use the 'Mine Walker' item to become immune to mines."};
  EXPECT_TRUE(tips.contains(view->noteTxt->GetText())) << view->noteTxt->GetText();

  // No grenades: present but disabled. No wall phasing: not shown at all.
  EXPECT_TRUE(view->grenadeBtn->GetNode()->ActiveSelf());
  EXPECT_FALSE(view->grenadeBtn->Interactable());
  EXPECT_EQ(view->grenadeTxt->GetText(), "0");
  EXPECT_TRUE(view->healthBtn->Interactable());
  EXPECT_EQ(view->healthTxt->GetText(), "3");
  EXPECT_FALSE(view->wallPhasingBtn->GetNode()->ActiveSelf());
  EXPECT_TRUE(view->mineWalkerBtn->GetNode()->ActiveSelf());
  EXPECT_EQ(view->mineWalkerTxt->GetText(), "2");
  // No cooldown runs at the start.
  Run(0.5f);
  // A ten-second cooldown started by the set-up would read about 0.05 by now.
  EXPECT_EQ(Fill(view->mineWalkerBtn), 1.0f);
  EXPECT_EQ(Fill(view->wallPhasingBtn), 1.0f);
}

TEST_F(MainViewTest, UsingAnItemRefreshesItsCountAndRunsTheCooldownFillLinearly) {
  // The update call does not take the new count as an argument but reads it from UserData, so the
  // store has to change first. The same call starts the ten-second fill from zero, which is why 5
  // s later it reads 0.5.
  UserData::SetMineWalker(1);
  view->UpdateMinWalker();
  EXPECT_EQ(view->mineWalkerTxt->GetText(), "1");
  EXPECT_EQ(Fill(view->mineWalkerBtn), 0.0f);
  Run(5.0f);
  EXPECT_NEAR(Fill(view->mineWalkerBtn), 0.5f, 0.01f);
  // Pressing again restarts the fill.
  view->UpdateMinWalker();
  EXPECT_EQ(Fill(view->mineWalkerBtn), 0.0f);
  Run(10.0f);
  EXPECT_NEAR(Fill(view->mineWalkerBtn), 1.0f, 1e-5f);

  // The last mine walker gone hides its button, whereas the grenade button was there all along and
  // only becomes pressable once its count leaves zero.
  UserData::SetMineWalker(0);
  view->UpdateMinWalker();
  EXPECT_FALSE(view->mineWalkerBtn->GetNode()->ActiveSelf());
  UserData::SetGrenade(4);
  view->UpdateGrenade();
  EXPECT_TRUE(view->grenadeBtn->Interactable());
  EXPECT_EQ(view->grenadeTxt->GetText(), "4");
}

TEST_F(MainViewTest, LoadingPanelHidesOnlyAfterTheFinalFillCompletes) {
  // The argument is the share still left to load, so the bar goes to one minus it: 1 keeps it
  // empty, 0.5 brings it to half and 0 fills it and then hides the panel.
  view->ShowLoadingProgress(1.0f);
  Run(0.2f);
  EXPECT_EQ(view->loadingBarImg->FillAmount(), 0.0f);
  EXPECT_TRUE(view->loadingPanel->ActiveSelf());

  view->ShowLoadingProgress(0.0f);
  // Short enough that the final fill is still moving when the next call comes; a longer step would
  // hide the panel before the cancel could be tested.
  Frame(0.05f);
  view->ShowLoadingProgress(0.5f);  // a later call cancels the pending hide
  Run(0.3f);
  EXPECT_TRUE(view->loadingPanel->ActiveSelf());
  EXPECT_NEAR(view->loadingBarImg->FillAmount(), 0.5f, 1e-5f);

  // The panel is still up 0.05 s into the final fill and gone by 0.15 s, with the bar left full.
  view->ShowLoadingProgress(0.0f);
  Frame(0.05f);
  EXPECT_TRUE(view->loadingPanel->ActiveSelf());
  Run(0.1f);
  EXPECT_FALSE(view->loadingPanel->ActiveSelf());
  EXPECT_EQ(view->loadingBarImg->FillAmount(), 1.0f);
}

TEST_F(MainViewTest, ASecondNoticeReplacesTheTextAndGrowsInFromZero) {
  view->ShowNotice("Fire rate +50%");
  Run(0.5f);
  EXPECT_EQ(view->noticeObj->LocalScale(), glm::vec3(1.0f));
  // The first notice is at full size here, so the scale of zero checked below shows that the
  // growth starts over instead of carrying on from the old scale.
  view->ShowNotice("Attack +20%");
  EXPECT_EQ(view->noticeTxt->GetText(), "Attack +20%");
  EXPECT_EQ(view->noticeObj->LocalScale(), glm::vec3(0.0f));
  EXPECT_TRUE(view->noticeObj->ActiveSelf());
  // Growing is done within 0.15 s. The further 1.2 s has to cover the hold of one second and the
  // shrink, 1.35 s in all since the call.
  Run(0.15f);
  EXPECT_EQ(view->noticeObj->LocalScale(), glm::vec3(1.0f));
  Run(1.2f);  // held 1 s, then shrunk away; the node stays shown at zero scale
  EXPECT_EQ(view->noticeObj->LocalScale(), glm::vec3(0.0f));
  EXPECT_TRUE(view->noticeObj->ActiveSelf());
}

TEST_F(MainViewTest, BuffIconsAreBuiltInTypeOrderAndFollowTheirBuff) {
  ASSERT_EQ(view->statBuffs.size(), 4u);
  ASSERT_EQ(view->buffRoot->ChildCount(), 4);
  for (int i = 0; i < 4; ++i) {
    const BuffUI& icon = view->statBuffs[i];
    // Entry i holds the buff type whose enum value is 4 + i, so the Crit icon used further down is
    // entry 2, with value 6.
    EXPECT_EQ(icon.type, static_cast<BuffType>(4 + i));
    EXPECT_EQ(icon.obj, view->buffRoot->GetChild(i));
    EXPECT_FALSE(icon.IsActive());
    EXPECT_FALSE(icon.obj->ActiveSelf());
    EXPECT_EQ(icon.img->GetNode()->GetChild(0)->GetComponent<Platform::Image>()->GetSprite(),
              assets->buffStatIcons[i]);
  }

  StatBuff crit(BuffType::Crit, nullptr);
  crit.time = 15.0f;
  crit.max = 15.0f;
  view->SetActiveStatBuff(&crit, true);
  const BuffUI& icon = view->statBuffs[2];
  EXPECT_TRUE(icon.IsActive());
  EXPECT_TRUE(icon.obj->ActiveSelf());
  // The view keeps reading the buff it was handed, so changing the time here is enough and the
  // buff must outlive its shown icon. The fill is the share already used up: 1 - 3.75 / 15 = 0.75.
  crit.time = 3.75f;
  Frame(0.05f);
  EXPECT_FLOAT_EQ(icon.img->FillAmount(), 0.75f);
  view->SetActiveStatBuff(&crit, false);
  EXPECT_FALSE(icon.obj->ActiveSelf());

  // A turret buff has no entry in the row, so activating it must leave all four icons off.
  StatBuff turret(BuffType::Turret, nullptr);
  view->SetActiveStatBuff(&turret, true);
  for (const BuffUI& b : view->statBuffs) EXPECT_FALSE(b.IsActive());
}

TEST_F(MainViewTest, ResultPopupsOpenOneSecondOfGameTimeLaterAndWaitOutAPause) {
  Platform::Node* win = view->winPopup->GetNode();
  Platform::Node* lose = view->losePopup->GetNode();

  // The popup is still hidden at 0.9 s and open at 1.05 s. Twelve kills pay 12 / 12.5 = 0.96,
  // rounded to 1 gold.
  view->ShowLose(12);
  Run(0.9f);
  EXPECT_FALSE(lose->ActiveSelf());
  Run(0.15f);
  EXPECT_TRUE(lose->ActiveSelf());
  EXPECT_EQ(view->losePopup->goldTxt->GetText(), "1");

  view->ShowWin(340, 2100);
  // Half a second of the wait passes before the pause. The three seconds at time scale zero count
  // for nothing, so 0.45 s more makes 0.95 s, still short, and the last 0.1 s brings it to 1.05 s.
  Run(0.5f);
  Platform::Time::SetTimeScale(0.0f);
  Run(3.0f);
  EXPECT_FALSE(win->ActiveSelf());
  Platform::Time::SetTimeScale(1.0f);
  Run(0.45f);
  EXPECT_FALSE(win->ActiveSelf());
  Run(0.1f);
  EXPECT_TRUE(win->ActiveSelf());
  // ShowWin takes the distance first and the kills second; two unlike numbers would expose a swap.
  EXPECT_EQ(view->winPopup->movementDist, 340);
  EXPECT_EQ(view->winPopup->totalKill, 2100);
}

TEST(MainViewSetUp, AMissingSceneReferenceIsNamed) {
  RegisterGameTypes();
  Platform::Scene scene("broken");
  auto* view = scene.CreateNode("HUD")->AddComponent<MainView>();
  (void)view;
  try {
    // Activating runs the view's set-up, which throws a logic_error whose text names the first
    // reference looked for here, so a broken scene file can be traced to its field.
    scene.Activate();
    FAIL() << "expected the set-up to refuse";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("distanceTxt"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace Ostrel::Kv
