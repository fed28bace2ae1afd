// The settings popup of either scene: three volume sliders that save and apply at once, a rate
// button that opens the store page, and, during a run only, a quit button back to the home
// scene. The game is paused while it is open.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_slider.h"

namespace Ostrel::Kv {

class SettingPopup : public Platform::Behaviour {
 public:
  void Awake() override;
  // First opening: handlers, and the quit button shown only with a live run controller.
  void Start() override;

  // Opens, sets the sliders to the saved volumes, pauses.
  void Show();
  // Closes and resumes.
  void Hide();
  void Rate();

  static void Describe(Platform::FieldList<SettingPopup>& f);

  Platform::Button* closeBtn = nullptr;
  Platform::Button* rateBtn = nullptr;
  Platform::Button* quitBtn = nullptr;
  Platform::Slider* soundSlider = nullptr;
  Platform::Slider* gunSlider = nullptr;
  Platform::Slider* musicSlider = nullptr;
  // The game's page in the platform's app store.
  std::string storeUrl;
};

}  // namespace Ostrel::Kv
