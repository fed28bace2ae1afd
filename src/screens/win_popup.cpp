#include "screens/win_popup.h"

#include <cmath>
#include <string>

#include "foundation/saturating.h"
#include "platform/core/tween.h"
#include "run/game_manager.h"
#include "screens/utils_scene_flow.h"
#include "services/user_data.h"

namespace Ostrel::Kv {

void WinPopup::Start() {
  homeBtn->AddListener([this] { ToHome(); });
  claimBtn->AddListener([this] { ClaimNormal(); });
  adsBtn->AddListener([this] { ClaimX3(); });
}

void WinPopup::Show(int dist, int kill) {
  movementDist = dist;
  totalKill = kill;
  GetNode()->SetActive(true);
  goldTxt->SetText(std::to_string(GetReward()));
  homeBtn->GetNode()->SetActive(false);
  normalPanel->SetActive(GameManager::Mode == GameMode::Normal);
  endlessPanel->SetActive(GameManager::Mode == GameMode::Endless);
  curDistTxt->SetText("Distance: " + std::to_string(dist) + "m");
  // The record before this run; the run itself is recorded only on the way home.
  maxDistTxt->SetText("Highscore: " + std::to_string(UserData::Distance()) + "m");
}

int WinPopup::GetReward() const {
  return totalKill / 10 + 100;
}

void WinPopup::ClaimNormal() {
  UserData::SetGold(SaturatingAdd(UserData::Gold(), GetReward()));
  ShowHomeBtn();
}

void WinPopup::ClaimX3() {
  const int single = GetReward();
  UserData::SetGold(SaturatingAdd(UserData::Gold(), 3 * single));
  ShowHomeBtn();
  // The label counts up from the single reward to what was paid; the payment itself is done.
  Platform::Tweens::Value(static_cast<float>(single), static_cast<float>(3 * single), kCountUpTime,
                          [this](float v) { goldTxt->SetText(std::to_string(std::lrint(v))); })
      .SetEase(Platform::Ease::Linear)
      .SetTarget(goldTxt);
}

void WinPopup::ShowHomeBtn() {
  DisableClaim();
  homeBtn->GetNode()->SetActive(true);
}

void WinPopup::DisableClaim() {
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
  f.Required("homeBtn", &WinPopup::homeBtn)
      .Required("claimBtn", &WinPopup::claimBtn)
      .Required("adsBtn", &WinPopup::adsBtn)
      .Required("goldTxt", &WinPopup::goldTxt)
      .Required("normalPanel", &WinPopup::normalPanel)
      .Required("endlessPanel", &WinPopup::endlessPanel)
      .Required("curDistTxt", &WinPopup::curDistTxt)
      .Required("maxDistTxt", &WinPopup::maxDistTxt);
}

}  // namespace Ostrel::Kv
