/*
 * Puts the values pushed by the run onto the HUD and animates what needs time. Start builds the
 * icon list that SetActiveStatBuff later searches by type and Update refreshes each frame. Item
 * counts are read from UserData on every update call, so a caller changes the saved count first
 * and then asks for the refresh. Loading, notices and cooldowns run as tweens, while the result
 * popups open from routines after a delay.
 */
#include "screens/main_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/constant.h"
#include "platform/core/fail.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/tween.h"
#include "screens/boss_gauge.h"
#include "screens/lose_popup.h"
#include "screens/setting_popup.h"
#include "screens/utils_note.h"
#include "screens/win_popup.h"
#include "services/user_data.h"
#include "squad/stat_buff.h"

namespace Ostrel::Kv {

namespace {

void ShowCount(Platform::Text* label, int count) {
  label->SetText(std::to_string(count));
}

}  // namespace

// statBuffs is not copied, because its entries point at the icon nodes of the original; Start
// builds a fresh list for the clone.
MainView::MainView(const MainView& other)
    : Script(other),
      distanceTxt(other.distanceTxt),
      killTxt(other.killTxt),
      buffTemplate(other.buffTemplate),
      buffRoot(other.buffRoot),
      loadingPanel(other.loadingPanel),
      loadingBarImg(other.loadingBarImg),
      noteTxt(other.noteTxt),
      noticeObj(other.noticeObj),
      noticeTxt(other.noticeTxt),
      grenadeBtn(other.grenadeBtn),
      grenadeTxt(other.grenadeTxt),
      healthBtn(other.healthBtn),
      healthTxt(other.healthTxt),
      mineWalkerBtn(other.mineWalkerBtn),
      mineWalkerTxt(other.mineWalkerTxt),
      wallPhasingBtn(other.wallPhasingBtn),
      wallPhasingTxt(other.wallPhasingTxt),
      settingBtn(other.settingBtn),
      winPopup(other.winPopup),
      losePopup(other.losePopup),
      settingPopup(other.settingPopup),
      bossGauge(other.bossGauge) {}

void MainView::Start() {
  settingBtn->AddHandler([this] { settingPopup->Show(); });

  statBuffs.clear();
  Platform::Scene* scene = GetNode()->GetScene();
  // The loop covers every enum value from FireRate to PeneRate, so the stat kinds must stay
  // contiguous in BuffType. A kind placed outside that range gets no icon, and SetActiveStatBuff
  // then ignores it.
  for (int t = static_cast<int>(BuffType::FireRate); t <= static_cast<int>(BuffType::PeneRate);
       ++t) {
    Platform::Node* icon = scene->CopyNode(*buffTemplate, buffRoot);
    statBuffs.emplace_back(static_cast<BuffType>(t), icon);
  }

  loadingPanel->SetActive(true);
  noteTxt->SetText(std::string(Utils::GetNoteMsg()));

  UpdateGrenade();
  UpdateHeathKit();
  // The cooldown argument defaults to true, so false has to be passed here to show the counts
  // without starting a fill.
  UpdateWallPhasing(false);
  UpdateMinWalker(false);
}

void MainView::Update() {
  for (BuffUI& icon : statBuffs)
    if (icon.IsActive()) icon.Update();
}

void MainView::SetUserAcion(std::function<void()> throwGrenade, std::function<void()> useHealthKit,
                            std::function<void()> wallPhase, std::function<void()> mineWalk) {
  grenadeBtn->AddHandler(std::move(throwGrenade));
  healthBtn->AddHandler(std::move(useHealthKit));
  wallPhasingBtn->AddHandler(std::move(wallPhase));
  mineWalkerBtn->AddHandler(std::move(mineWalk));
}

void MainView::ShowLoadingProgress(float value) {
  // The value is the share of loading still to come, so the bar fills as it falls: 0.25 left gives
  // a fill of 0.75, and 0 left gives a full bar.
  const float t = std::clamp(1.0f - value, 0.0f, 1.0f);
  // The previous step may still be running; it is stopped so that two tweens never drive the bar
  // at once.
  Platform::Tweens::Kill(loadingBarImg, false);
  Platform::Tweens::Fill(loadingBarImg, t, kLoadingStep).Then([this, t] {
    // The panel goes only after the bar has visibly filled up, and only for the step whose target
    // is 1, within a small float tolerance.
    if (std::abs(1.0f - t) < 1e-6f * std::max(std::abs(t), 1.0f)) loadingPanel->SetActive(false);
  });
}

void MainView::ShowDistance(float value) {
  // Rounds to the nearest whole metre: 12.6 shows as "13m".
  std::string text = std::to_string(std::lrint(value));
  text += 'm';
  distanceTxt->SetText(std::move(text));
}

void MainView::ShowZbKill(int value) {
  ShowCount(killTxt, value);
  if (bossGauge) bossGauge->Refresh();
}

void MainView::ShowWin(int dist, int kill) {
  StartRoutine(OpenWin(dist, kill));
}

void MainView::ShowLose(int kill) {
  StartRoutine(OpenLose(kill));
}

Platform::Routine MainView::OpenWin(int dist, int kill) {
  // The caller returns at once and the popup opens kResultDelay later, so whatever the popup does
  // in Show also waits for that second.
  co_await Platform::Wait{kResultDelay};
  winPopup->Show(dist, kill);
}

Platform::Routine MainView::OpenLose(int kill) {
  co_await Platform::Wait{kResultDelay};
  losePopup->Show(kill);
}

void MainView::ShowNotice(const std::string& value) {
  noticeTxt->SetText(value);
  // Scaled to zero before it is activated, so the notice never flashes at full size.
  noticeObj->SetLocalScale(glm::vec3(0.0f));
  noticeObj->SetActive(true);
  // Grows for 0.1 s, holds for 1 s and shrinks for 0.1 s, about 1.2 s in all. The second tween is
  // created only when the first ends, so its delay counts from full size.
  Platform::Tweens::Scale(noticeObj, glm::vec3(1.0f), kNoticeGrow).Then([this] {
    Platform::Tweens::Scale(noticeObj, glm::vec3(0.0f), kNoticeGrow)
        .SetDelay(kNoticeHold)
        .Then([this] { noticeObj->SetActive(true); });
  });
}

void MainView::SetActiveStatBuff(StatBuff* buff, bool value) {
  auto it = std::find_if(statBuffs.begin(), statBuffs.end(),
                         [buff](const BuffUI& icon) { return icon.type == buff->type; });
  if (it == statBuffs.end()) return;
  // The buff is set before the icon is switched on, so the next Update already reads the right
  // progress. The icon keeps a plain pointer: the buff must stay alive while its icon is shown.
  it->SetBuff(buff);
  it->SetActive(value);
}

void MainView::UpdateGrenade() {
  const int count = UserData::Grenade();
  // Grenades and health kits stay visible at a count of 0 and only stop reacting; the wall-phasing
  // and mine-walker buttons disappear instead.
  grenadeBtn->SetInteractable(count > 0);
  ShowCount(grenadeTxt, count);
}

void MainView::UpdateHeathKit() {
  const int count = UserData::HealthKit();
  healthBtn->SetInteractable(count > 0);
  ShowCount(healthTxt, count);
}

void MainView::UpdateWallPhasing(bool cooldown) {
  const int count = UserData::WallPhasing();
  wallPhasingBtn->GetNode()->SetActive(count > 0);
  ShowCount(wallPhasingTxt, count);
  if (cooldown) Cooldown(wallPhasingBtn, static_cast<float>(Constant::WALL_PHASING_TIME));
}

void MainView::UpdateMinWalker(bool cooldown) {
  const int count = UserData::MineWalker();
  mineWalkerBtn->GetNode()->SetActive(count > 0);
  ShowCount(mineWalkerTxt, count);
  if (cooldown) Cooldown(mineWalkerBtn, static_cast<float>(Constant::MINE_WALKER_TIME));
}

void MainView::Cooldown(Platform::Button* btn, float time) {
  auto* image = btn->GetComponent<Platform::Image>();
  if (!image)
    Platform::Fail(std::logic_error("MainView: item button '" + btn->GetNode()->Name() +
                                    "' needs an Image on its own node for the cooldown fill"));
  // A cooldown still running is stopped first, or its tween would go on writing the same fill.
  Platform::Tweens::Kill(image, false);
  image->SetFillAmount(0.0f);
  // Linear easing keeps the fill equal to the elapsed share: halfway through the time it stands at
  // 0.5.
  Platform::Tweens::Fill(image, 1.0f, time).WithEase(Platform::Ease::Linear);
}

void MainView::Describe(Platform::FieldList<MainView>& f) {
  // Only bossGauge is optional, and ShowZbKill tests it for null; the other references are used
  // without a check.
  f.Required("distanceTxt", &MainView::distanceTxt)
      .Required("killTxt", &MainView::killTxt)
      .Required("buffTemplate", &MainView::buffTemplate)
      .Required("buffRoot", &MainView::buffRoot)
      .Required("loadingPanel", &MainView::loadingPanel)
      .Required("loadingBarImg", &MainView::loadingBarImg)
      .Required("noteTxt", &MainView::noteTxt)
      .Required("noticeObj", &MainView::noticeObj)
      .Required("noticeTxt", &MainView::noticeTxt)
      .Required("grenadeBtn", &MainView::grenadeBtn)
      .Required("grenadeTxt", &MainView::grenadeTxt)
      .Required("healthBtn", &MainView::healthBtn)
      .Required("healthTxt", &MainView::healthTxt)
      .Required("mineWalkerBtn", &MainView::mineWalkerBtn)
      .Required("mineWalkerTxt", &MainView::mineWalkerTxt)
      .Required("wallPhasingBtn", &MainView::wallPhasingBtn)
      .Required("wallPhasingTxt", &MainView::wallPhasingTxt)
      .Required("settingBtn", &MainView::settingBtn)
      .Required("winPopup", &MainView::winPopup)
      .Required("losePopup", &MainView::losePopup)
      .Required("settingPopup", &MainView::settingPopup)
      .Field("bossGauge", &MainView::bossGauge);
}

}  // namespace Ostrel::Kv
