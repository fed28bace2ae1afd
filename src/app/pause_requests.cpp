/*
 * Turns the back key and foreground changes into Show and Hide calls on popups looked up in the
 * scene at each call, so no state is kept here. A run that can still be paused takes precedence
 * over the home screen.
 */
#include "app/pause_requests.h"

#include "platform/audio/audio_backend.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "screens/landing_view.h"
#include "screens/lose_popup.h"
#include "screens/main_view.h"
#include "screens/setting_popup.h"
#include "screens/shop_popup.h"
#include "screens/win_popup.h"

namespace Ostrel::Kv::App {
namespace {

// A null popup counts as closed, and so does one hidden by an inactive parent.
bool IsOpen(const Platform::Component* popup) {
  return popup && popup->GetNode()->ActiveInHierarchy();
}

// The run's HUD, while the run can still be paused.
MainView* UndecidedRun(Platform::Scene& scene) {
  MainView* hud = scene.FindObjectOfType<MainView>();
  if (!hud || IsOpen(hud->winPopup) || IsOpen(hud->losePopup)) return nullptr;
  return hud;
}

}  // namespace

void OnBackKey(Platform::Scene& scene) {
  if (MainView* hud = UndecidedRun(scene)) {
    IsOpen(hud->settingPopup) ? hud->settingPopup->Hide() : hud->settingPopup->Show();
    return;
  }
  if (LandingView* home = scene.FindObjectOfType<LandingView>()) {
    // Settings come first: with both popups open, one press closes only the settings.
    if (IsOpen(home->settingPopup)) {
      home->settingPopup->Hide();
    } else if (IsOpen(home->shopPopup)) {
      home->shopPopup->Hide();
    }
  }
}

void OnLeaveForeground(Platform::Scene* scene) {
  // Comes before the null check, so sound is held even when there is no scene.
  Platform::Audio::SetPaused(true);
  if (!scene) return;
  if (MainView* hud = UndecidedRun(*scene); hud && !IsOpen(hud->settingPopup))
    hud->settingPopup->Show();
}

void OnReturnToForeground() {
  Platform::Audio::SetPaused(false);
}

}  // namespace Ostrel::Kv::App
