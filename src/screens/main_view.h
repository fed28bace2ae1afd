// The run HUD: loading panel with a tip, distance and kill labels, one timer icon per stat buff,
// a pop-in notice, the four item buttons with their counts and cooldown fills, the settings
// button, and the delayed opening of the result popups. It holds no game rules: the run
// controller feeds it as its RunHud, and it listens to the squad's stat buffs.
//
// It holds the result and settings popups of the scene and decides only when they open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "run/run_hud.h"
#include "screens/buff_ui.h"

namespace Ostrel::Kv {

class BossGauge;
class LosePopup;
class SettingPopup;
class StatBuff;
class WinPopup;

class MainView : public RunHud {
 public:
  static constexpr float kResultDelay = 1.0f;
  static constexpr float kLoadingStep = 0.1f;
  static constexpr float kNoticeGrow = 0.1f;
  static constexpr float kNoticeHold = 1.0f;

  MainView() = default;
  // A clone shares the scene references; its icons and hooks are its own.
  MainView(const MainView& other);

  // Set-up before the first frame tick: settings hook, buff icons, loading panel and tip, item
  // buttons without cooldown.
  void Start() override;
  // Refreshes the fill of every shown buff icon.
  void Update() override;

  // The item buttons use the squad's items; its stat buffs show as icons and notices.
  void BindSquad(UserGroup& squad) override;
  void SetUserAcion(std::function<void()> throwGrenade, std::function<void()> useHealthKit,
                    std::function<void()> wallPhase, std::function<void()> mineWalk);
  void ShowLoadingProgress(float value) override;
  void ShowDistance(float value) override;
  void ShowZbKill(int value) override;
  void ShowWin(int dist, int kill) override;
  void ShowLose(int kill) override;
  void ShowNotice(const std::string& value);
  // Shows or hides the icon of buff's type; types without an icon are ignored.
  void SetActiveStatBuff(StatBuff* buff, bool value);

  void UpdateGrenade();
  void UpdateHeathKit();
  void UpdateWallPhasing(bool cooldown = true);
  void UpdateMinWalker(bool cooldown = true);
  // Restarts the fill of the image on btn's node from 0 to 1 over time seconds, linearly.
  void Cooldown(Platform::Button* btn, float time);

  static void Describe(Platform::FieldList<MainView>& f);

  // Scene references.
  Platform::Text* distanceTxt = nullptr;
  Platform::Text* killTxt = nullptr;
  Platform::Node* buffTemplate = nullptr;
  Platform::Node* buffRoot = nullptr;
  Platform::Node* loadingPanel = nullptr;
  Platform::Image* loadingBarImg = nullptr;
  Platform::Text* noteTxt = nullptr;
  Platform::Node* noticeObj = nullptr;
  Platform::Text* noticeTxt = nullptr;
  Platform::Button* grenadeBtn = nullptr;
  Platform::Text* grenadeTxt = nullptr;
  Platform::Button* healthBtn = nullptr;
  Platform::Text* healthTxt = nullptr;
  Platform::Button* mineWalkerBtn = nullptr;
  Platform::Text* mineWalkerTxt = nullptr;
  Platform::Button* wallPhasingBtn = nullptr;
  Platform::Text* wallPhasingTxt = nullptr;
  Platform::Button* settingBtn = nullptr;
  WinPopup* winPopup = nullptr;
  LosePopup* losePopup = nullptr;
  SettingPopup* settingPopup = nullptr;
  // Optional: shown with the kill count, so it holds still from the decision on with the rest.
  BossGauge* bossGauge = nullptr;

  std::vector<BuffUI> statBuffs;

 private:
  Platform::Routine OpenWin(int dist, int kill);
  Platform::Routine OpenLose(int kill);
};

}  // namespace Ostrel::Kv
