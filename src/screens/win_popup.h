// The popup that ends a won Normal run or any Endless run: it pays the kill reward once or three
// times over, then on the way home raises the level (Normal) or records the best distance
// (Endless). Hidden until the HUD calls Show; its handlers are attached on the first opening.
#pragma once

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Kv {

class WinPopup : public Platform::Behaviour {
 public:
  void Awake() override;
  void Start() override;

  void Show(int dist, int kill);
  // totalKill / 10 (truncating) + 100.
  int GetReward() const;
  void ClaimNormal();
  void ClaimX3();
  void ShowHomeBtn();
  void DisableClaim();
  void ToHome();

  static void Describe(Platform::FieldList<WinPopup>& f);

  Platform::Button* homeBtn = nullptr;
  Platform::Button* claimBtn = nullptr;
  Platform::Button* adsBtn = nullptr;
  Platform::Text* goldTxt = nullptr;
  Platform::Node* normalPanel = nullptr;
  Platform::Node* endlessPanel = nullptr;
  Platform::Text* curDistTxt = nullptr;
  Platform::Text* maxDistTxt = nullptr;

  int movementDist = 0;
  int totalKill = 0;
};

}  // namespace Ostrel::Kv
