/*
 * Pays the kill reward when the popup opens and links its two buttons to the scene changes. Replay
 * leaves GameManager::Mode untouched, which keeps the mode.
 */
#include "screens/lose_popup.h"

#include <cmath>
#include <string>

#include "foundation/saturating.h"
#include "screens/require_ref.h"
#include "screens/utils_scene_flow.h"
#include "services/user_data.h"

namespace Ostrel::Kv {

void LosePopup::Awake() {
  RequireRef(homeBtn, "LosePopup", "homeBtn");
  RequireRef(replayBtn, "LosePopup", "replayBtn");
  RequireRef(goldTxt, "LosePopup", "goldTxt");
}

void LosePopup::Start() {
  homeBtn->AddListener(&Utils::ToHomeScene);
  replayBtn->AddListener(&Utils::ToGameScene);
}

void LosePopup::Show(int kill) {
  GetNode()->SetActive(true);
  const int reward = GetReward(kill);
  goldTxt->SetText(std::to_string(reward));
  // Each call to Show pays again, so a lost run must call it once.
  UserData::SetGold(SaturatingAdd(UserData::Gold(), reward));
}

int LosePopup::GetReward(int kill) {
  // 6 kills give 0.48 and pay 0; 7 give 0.56 and pay 1.
  return static_cast<int>(std::lrint(static_cast<float>(kill) / 12.5f));
}

void LosePopup::Describe(Platform::FieldList<LosePopup>& f) {
  f.Field("homeBtn", &LosePopup::homeBtn)
      .Field("replayBtn", &LosePopup::replayBtn)
      .Field("goldTxt", &LosePopup::goldTxt);
}

}  // namespace Ostrel::Kv
