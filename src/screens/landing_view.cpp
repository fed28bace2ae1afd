/*
 * Shows the saved progress on the home screen and routes its buttons to the two run modes and the
 * two popups. Awake checks the references, loads the save and subscribes to the gold balance;
 * Start then relies on all three when it adds the handlers and fills the labels. Later gold
 * changes reach the label through the subscription, which OnDestroy ends.
 */
#include "screens/landing_view.h"

#include <string>

#include "platform/core/time.h"
#include "run/game_manager.h"
#include "screens/require_ref.h"
#include "screens/setting_popup.h"
#include "screens/shop_popup.h"
#include "screens/utils_scene_flow.h"
#include "services/audio_manager.h"

namespace Ostrel::Kv {

// goldToken_ is left out on purpose: it stays 0 in the clone, so destroying the clone cannot
// remove the subscription of the original.
LandingView::LandingView(const LandingView& other)
    : Behaviour(other),
      battleBtn(other.battleBtn),
      endlessBtn(other.endlessBtn),
      settingBtn(other.settingBtn),
      shopBtn(other.shopBtn),
      stageTxt(other.stageTxt),
      distanceTxt(other.distanceTxt),
      goldTxt(other.goldTxt),
      settingPopup(other.settingPopup),
      shopPopup(other.shopPopup) {}

void LandingView::Awake() {
  RequireRef(battleBtn, "LandingView", "battleBtn");
  RequireRef(endlessBtn, "LandingView", "endlessBtn");
  RequireRef(settingBtn, "LandingView", "settingBtn");
  RequireRef(shopBtn, "LandingView", "shopBtn");
  RequireRef(stageTxt, "LandingView", "stageTxt");
  RequireRef(distanceTxt, "LandingView", "distanceTxt");
  RequireRef(goldTxt, "LandingView", "goldTxt");
  RequireRef(settingPopup, "LandingView", "settingPopup");
  RequireRef(shopPopup, "LandingView", "shopPopup");
  Platform::Time::SetTargetFrameRate(60);
  // The save must be loaded before Start reads the gold, level and distance from it.
  UserData::Load();
  // The handler captures this, so the token has to be kept and the handler removed before the view
  // is gone.
  goldToken_ = UserData::onGoldChanged.Add([this](int value) { UpdateGold(value); });
}

void LandingView::Start() {
  battleBtn->AddListener([this] { Play(GameMode::Normal); });
  endlessBtn->AddListener([this] { Play(GameMode::Endless); });
  settingBtn->AddListener([this] { settingPopup->Show(); });
  shopBtn->AddListener([this] { shopPopup->Show(); });
  AudioManager::ApplyVolume();
  UpdateGold(UserData::Gold());
  // The stage shown is one past the levels won; at the int limit that needs a wider type.
  stageTxt->SetText("Level " + std::to_string(static_cast<long long>(UserData::Level()) + 1));
  distanceTxt->SetText(std::to_string(UserData::Distance()) + "m");
}

void LandingView::OnDestroy() {
  // A token of 0 means no subscription, as in a clone that has not run Awake; clearing it makes a
  // second call do nothing.
  if (goldToken_ != 0) UserData::onGoldChanged.Remove(goldToken_);
  goldToken_ = 0;
}

void LandingView::Play(GameMode mode) {
  // Mode is static and outlives the scene change, so it is set before the game scene loads.
  GameManager::Mode = mode;
  Utils::ToGameScene();
}

void LandingView::UpdateGold(int value) {
  goldTxt->SetText(std::to_string(value));
}

void LandingView::Describe(Platform::FieldList<LandingView>& f) {
  f.Field("battleBtn", &LandingView::battleBtn)
      .Field("endlessBtn", &LandingView::endlessBtn)
      .Field("settingBtn", &LandingView::settingBtn)
      .Field("shopBtn", &LandingView::shopBtn)
      .Field("stageTxt", &LandingView::stageTxt)
      .Field("distanceTxt", &LandingView::distanceTxt)
      .Field("goldTxt", &LandingView::goldTxt)
      .Field("settingPopup", &LandingView::settingPopup)
      .Field("shopPopup", &LandingView::shopPopup);
}

}  // namespace Ostrel::Kv
