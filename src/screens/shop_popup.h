// The home screen's shop: four consumable items at fixed prices, each bought at once into the
// save data. A buy button is usable exactly while the gold balance covers its price. Opening and
// closing do not pause.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Kv {

class ShopPopup : public Platform::Behaviour {
 public:
  void Awake() override;
  // First opening: handlers, price labels, button states.
  void Start() override;

  void Show();
  void Hide();

  void BuyGrenade();
  void BuyHealthKit();
  void BuyMineWalker();
  void BuyWallPhasing();
  void CheckGrenade();
  void CheckHealthKit();
  void CheckMineWalker();
  void CheckWallPhasing();

  static void Describe(Platform::FieldList<ShopPopup>& f);

  Platform::Button* closeBtn = nullptr;
  Platform::Button* grenadeBtn = nullptr;
  Platform::Text* grenadeTxt = nullptr;
  Platform::Button* healthKitBtn = nullptr;
  Platform::Text* healthKitTxt = nullptr;
  Platform::Button* mineWalkerBtn = nullptr;
  Platform::Text* mineWalkerTxt = nullptr;
  Platform::Button* wallPhasingBtn = nullptr;
  Platform::Text* wallPhasingTxt = nullptr;

 private:
  void CheckAll();
};

}  // namespace Ostrel::Kv
