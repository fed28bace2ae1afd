#include "screens/main_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/constant.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/tween.h"
#include "screens/lose_popup.h"
#include "screens/setting_popup.h"
#include "screens/utils_note.h"
#include "screens/win_popup.h"
#include "services/user_data.h"
#include "squad/stat_buff.h"

namespace Ostrel::Kv {

namespace {

template <class T>
void Require(const T* ref, const char* field) {
  if (!ref)
    throw std::logic_error(std::string("MainView: '") + field +
                           "' is not set; point it at its node");
}

void ShowCount(Platform::Text* label, int count) {
  label->SetText(std::to_string(count));
}

}  // namespace

MainView::MainView(const MainView& other)
    : Behaviour(other),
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
      settingPopup(other.settingPopup) {}

void MainView::Awake() {
  Require(distanceTxt, "distanceTxt");
  Require(killTxt, "killTxt");
  Require(buffTemplate, "buffTemplate");
  Require(buffRoot, "buffRoot");
  Require(loadingPanel, "loadingPanel");
  Require(loadingBarImg, "loadingBarImg");
  Require(noteTxt, "noteTxt");
  Require(noticeObj, "noticeObj");
  Require(noticeTxt, "noticeTxt");
  Require(grenadeBtn, "grenadeBtn");
  Require(grenadeTxt, "grenadeTxt");
  Require(healthBtn, "healthBtn");
  Require(healthTxt, "healthTxt");
  Require(mineWalkerBtn, "mineWalkerBtn");
  Require(mineWalkerTxt, "mineWalkerTxt");
  Require(wallPhasingBtn, "wallPhasingBtn");
  Require(wallPhasingTxt, "wallPhasingTxt");
  Require(settingBtn, "settingBtn");
  Require(winPopup, "winPopup");
  Require(losePopup, "losePopup");
  Require(settingPopup, "settingPopup");
}

void MainView::Start() {
  settingBtn->AddListener([this] { settingPopup->Show(); });

  statBuffs.clear();
  Platform::Scene* scene = GetNode()->GetScene();
  for (int t = static_cast<int>(BuffType::FireRate); t <= static_cast<int>(BuffType::PeneRate);
       ++t) {
    Platform::Node* icon = scene->Instantiate(*buffTemplate, buffRoot);
    statBuffs.emplace_back(static_cast<BuffType>(t), icon);
  }

  loadingPanel->SetActive(true);
  noteTxt->SetText(std::string(Utils::GetNoteMsg()));

  UpdateGrenade();
  UpdateHeathKit();
  UpdateWallPhasing(false);
  UpdateMinWalker(false);
}

void MainView::Update() {
  for (BuffUI& icon : statBuffs)
    if (icon.IsActive()) icon.Update();
}

void MainView::SetUserAcion(std::function<void()> throwGrenade, std::function<void()> useHealthKit,
                            std::function<void()> wallPhase, std::function<void()> mineWalk) {
  grenadeBtn->AddListener(std::move(throwGrenade));
  healthBtn->AddListener(std::move(useHealthKit));
  wallPhasingBtn->AddListener(std::move(wallPhase));
  mineWalkerBtn->AddListener(std::move(mineWalk));
}

void MainView::ShowLoadingProgress(float value) {
  const float t = std::clamp(1.0f - value, 0.0f, 1.0f);
  Platform::Tweens::Kill(loadingBarImg, false);
  Platform::Tweens::Fill(loadingBarImg, t, kLoadingStep).OnComplete([this, t] {
    if (std::abs(1.0f - t) < 1e-6f * std::max(std::abs(t), 1.0f)) loadingPanel->SetActive(false);
  });
}

void MainView::ShowDistance(float value) {
  std::string text = std::to_string(std::lrint(value));
  text += 'm';
  distanceTxt->SetText(std::move(text));
}

void MainView::ShowZbKill(int value) {
  ShowCount(killTxt, value);
}

void MainView::ShowWin(int dist, int kill) {
  StartRoutine(OpenWin(dist, kill));
}

void MainView::ShowLose(int kill) {
  StartRoutine(OpenLose(kill));
}

Platform::Routine MainView::OpenWin(int dist, int kill) {
  co_await Platform::WaitForSeconds{kResultDelay};
  winPopup->Show(dist, kill);
}

Platform::Routine MainView::OpenLose(int kill) {
  co_await Platform::WaitForSeconds{kResultDelay};
  losePopup->Show(kill);
}

void MainView::ShowNotice(const std::string& value) {
  noticeTxt->SetText(value);
  noticeObj->SetLocalScale(glm::vec3(0.0f));
  noticeObj->SetActive(true);
  Platform::Tweens::Scale(noticeObj, glm::vec3(1.0f), kNoticeGrow).OnComplete([this] {
    Platform::Tweens::Scale(noticeObj, glm::vec3(0.0f), kNoticeGrow)
        .SetDelay(kNoticeHold)
        .OnComplete([this] { noticeObj->SetActive(true); });
  });
}

void MainView::SetActiveStatBuff(StatBuff* buff, bool value) {
  auto it = std::find_if(statBuffs.begin(), statBuffs.end(),
                         [buff](const BuffUI& icon) { return icon.type == buff->type; });
  if (it == statBuffs.end()) return;
  it->SetBuff(buff);
  it->SetActive(value);
}

void MainView::UpdateGrenade() {
  const int count = UserData::Grenade();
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
    throw std::logic_error("MainView: item button '" + btn->GetNode()->Name() +
                           "' needs an Image on its own node for the cooldown fill");
  Platform::Tweens::Kill(image, false);
  image->SetFillAmount(0.0f);
  Platform::Tweens::Fill(image, 1.0f, time).SetEase(Platform::Ease::Linear);
}

void MainView::Describe(Platform::FieldList<MainView>& f) {
  f.Field("distanceTxt", &MainView::distanceTxt)
      .Field("killTxt", &MainView::killTxt)
      .Field("buffTemplate", &MainView::buffTemplate)
      .Field("buffRoot", &MainView::buffRoot)
      .Field("loadingPanel", &MainView::loadingPanel)
      .Field("loadingBarImg", &MainView::loadingBarImg)
      .Field("noteTxt", &MainView::noteTxt)
      .Field("noticeObj", &MainView::noticeObj)
      .Field("noticeTxt", &MainView::noticeTxt)
      .Field("grenadeBtn", &MainView::grenadeBtn)
      .Field("grenadeTxt", &MainView::grenadeTxt)
      .Field("healthBtn", &MainView::healthBtn)
      .Field("healthTxt", &MainView::healthTxt)
      .Field("mineWalkerBtn", &MainView::mineWalkerBtn)
      .Field("mineWalkerTxt", &MainView::mineWalkerTxt)
      .Field("wallPhasingBtn", &MainView::wallPhasingBtn)
      .Field("wallPhasingTxt", &MainView::wallPhasingTxt)
      .Field("settingBtn", &MainView::settingBtn)
      .Field("winPopup", &MainView::winPopup)
      .Field("losePopup", &MainView::losePopup)
      .Field("settingPopup", &MainView::settingPopup);
}

}  // namespace Ostrel::Kv
