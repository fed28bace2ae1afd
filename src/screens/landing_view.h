// The home screen: the level reached, the best Endless distance and the gold balance, the two
// play buttons, and the buttons of the settings popup and the shop. The gold label follows every
// change of the balance while the home scene lives.
#pragma once

#include "foundation/constant.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "services/user_data.h"

namespace Ostrel::Kv {

class SettingPopup;
class ShopPopup;

class LandingView : public Platform::Behaviour {
 public:
  LandingView() = default;
  // A clone shares the scene references but not the gold subscription.
  LandingView(const LandingView& other);

  // Creation: frame-rate cap, save data, gold subscription.
  void Awake() override;
  // Before the first frame tick: handlers, saved volumes, labels.
  void Start() override;
  void OnDestroy() override;

  // Stores the mode of the next run and loads the game scene.
  void Play(GameMode mode);
  void UpdateGold(int value);

  static void Describe(Platform::FieldList<LandingView>& f);

  Platform::Button* battleBtn = nullptr;
  Platform::Button* endlessBtn = nullptr;
  Platform::Button* settingBtn = nullptr;
  Platform::Button* shopBtn = nullptr;
  Platform::Text* stageTxt = nullptr;
  Platform::Text* distanceTxt = nullptr;
  Platform::Text* goldTxt = nullptr;
  SettingPopup* settingPopup = nullptr;
  ShopPopup* shopPopup = nullptr;

 private:
  IntEvent::Token goldToken_ = 0;
};

}  // namespace Ostrel::Kv
