/*
 * Carries the result of a finished run from Show into the save data. Show stores the distance and
 * the kill count that GetReward and ToHome read later, so it must run before a button is pressed.
 * A claim pays gold and swaps the claim buttons for the home button, which then saves the progress
 * and loads the home scene.
 */
#include "screens/win_popup.h"

#include <string>

#include "foundation/saturating.h"
#include "run/game_manager.h"
#include "screens/require_ref.h"
#include "screens/utils_scene_flow.h"
#include "services/user_data.h"

namespace Ostrel::Kv {

void WinPopup::Awake() {
  RequireRef(homeBtn, "WinPopup", "homeBtn");
  RequireRef(claimBtn, "WinPopup", "claimBtn");
  RequireRef(adsBtn, "WinPopup", "adsBtn");
  RequireRef(goldTxt, "WinPopup", "goldTxt");
  RequireRef(normalPanel, "WinPopup", "normalPanel");
  RequireRef(endlessPanel, "WinPopup", "endlessPanel");
  RequireRef(curDistTxt, "WinPopup", "curDistTxt");
  RequireRef(maxDistTxt, "WinPopup", "maxDistTxt");
}

void WinPopup::Start() {
  homeBtn->AddListener([this] { ToHome(); });
  claimBtn->AddListener([this] { ClaimNormal(); });
  adsBtn->AddListener([this] { ClaimX3(); });
}

void WinPopup::Show(int dist, int kill) {
  // Both fields are set before GetReward is called below, since it reads totalKill.
  movementDist = dist;
  totalKill = kill;
  GetNode()->SetActive(true);
  goldTxt->SetText(std::to_string(GetReward()));
  // Stays hidden until a claim, so the home button cannot be pressed before the reward is paid.
  homeBtn->GetNode()->SetActive(false);
  normalPanel->SetActive(GameManager::Mode == GameMode::Normal);
  endlessPanel->SetActive(GameManager::Mode == GameMode::Endless);
  curDistTxt->SetText("Distance: " + std::to_string(dist) + "m");
  // The record before this run; the run itself is recorded only on the way home.
  maxDistTxt->SetText("Highscore: " + std::to_string(UserData::Distance()) + "m");
}

// Kills count in whole tens: 57 kills give 5 + 100 = 105, and ClaimX3 then pays 315.
int WinPopup::GetReward() const {
  return totalKill / 10 + 100;
}

void WinPopup::ClaimNormal() {
  UserData::SetGold(SaturatingAdd(UserData::Gold(), GetReward()));
  ShowHomeBtn();
}

void WinPopup::ClaimX3() {
  // Tripling cannot overflow: the largest int as kill count gives 214748464, and three times that
  // still fits.
  UserData::SetGold(SaturatingAdd(UserData::Gold(), 3 * GetReward()));
  ShowHomeBtn();
}

void WinPopup::ShowHomeBtn() {
  DisableClaim();
  homeBtn->GetNode()->SetActive(true);
}

void WinPopup::DisableClaim() {
  // Both buttons go after either claim, so one run is not paid twice.
  claimBtn->GetNode()->SetActive(false);
  adsBtn->GetNode()->SetActive(false);
}

void WinPopup::ToHome() {
  if (GameManager::Mode == GameMode::Normal) {
    UserData::SetLevel(SaturatingAdd(UserData::Level(), 1));
  } else if (movementDist > UserData::Distance()) {
    UserData::SetDistance(movementDist);
  }
  Utils::ToHomeScene();
}

void WinPopup::Describe(Platform::FieldList<WinPopup>& f) {
  f.Field("homeBtn", &WinPopup::homeBtn)
      .Field("claimBtn", &WinPopup::claimBtn)
      .Field("adsBtn", &WinPopup::adsBtn)
      .Field("goldTxt", &WinPopup::goldTxt)
      .Field("normalPanel", &WinPopup::normalPanel)
      .Field("endlessPanel", &WinPopup::endlessPanel)
      .Field("curDistTxt", &WinPopup::curDistTxt)
      .Field("maxDistTxt", &WinPopup::maxDistTxt);
}

}  // namespace Ostrel::Kv
