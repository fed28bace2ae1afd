/*
 * Connects the sliders to the saved volumes and ties the pause to the popup being open. Show
 * pauses and Hide resumes, so every way of closing must go through Hide, as both the close and the
 * quit button do. Slider changes are stored in UserData and then applied.
 */
#include "screens/setting_popup.h"

#include "platform/device/url_opener.h"
#include "run/game_manager.h"
#include "screens/require_ref.h"
#include "screens/utils_scene_flow.h"
#include "services/audio_manager.h"
#include "services/user_data.h"

namespace Ostrel::Kv {

void SettingPopup::Awake() {
  RequireRef(closeBtn, "SettingPopup", "closeBtn");
  RequireRef(rateBtn, "SettingPopup", "rateBtn");
  RequireRef(quitBtn, "SettingPopup", "quitBtn");
  RequireRef(soundSlider, "SettingPopup", "soundSlider");
  RequireRef(gunSlider, "SettingPopup", "gunSlider");
  RequireRef(musicSlider, "SettingPopup", "musicSlider");
}

void SettingPopup::Start() {
  closeBtn->AddListener([this] { Hide(); });
  rateBtn->AddListener([this] { Rate(); });
  // Resume first, so the home scene starts unpaused.
  quitBtn->AddListener([this] {
    Hide();
    Utils::ToHomeScene();
  });
  soundSlider->AddListener([](float v) {
    // Stored before applying, because the apply call takes no value of its own. The sound and gun
    // sliders share that call, while music has a separate one.
    UserData::SetSound1(v);
    AudioManager::ApplySoundVolume();
  });
  gunSlider->AddListener([](float v) {
    UserData::SetSound2(v);
    AudioManager::ApplySoundVolume();
  });
  musicSlider->AddListener([](float v) {
    UserData::SetMusic(v);
    AudioManager::ApplyMusicVolume();
  });
  // Decided once, here: the home scene has no GameManager, so there is nothing to quit.
  quitBtn->GetNode()->SetActive(GameManager::Instance() != nullptr);
}

void SettingPopup::Show() {
  GetNode()->SetActive(true);
  // Reloaded at each opening, so the sliders match the save.
  soundSlider->SetValue(UserData::Sound1());
  gunSlider->SetValue(UserData::Sound2());
  musicSlider->SetValue(UserData::Music());
  Utils::Pause();
}

void SettingPopup::Hide() {
  GetNode()->SetActive(false);
  Utils::Resume();
}

void SettingPopup::Rate() {
  Platform::Url::Open(storeUrl);
}

void SettingPopup::Describe(Platform::FieldList<SettingPopup>& f) {
  f.Field("closeBtn", &SettingPopup::closeBtn)
      .Field("rateBtn", &SettingPopup::rateBtn)
      .Field("quitBtn", &SettingPopup::quitBtn)
      .Field("soundSlider", &SettingPopup::soundSlider)
      .Field("gunSlider", &SettingPopup::gunSlider)
      .Field("musicSlider", &SettingPopup::musicSlider)
      .Field("storeUrl", &SettingPopup::storeUrl);
}

}  // namespace Ostrel::Kv
