// The popup that ends a lost Normal run: it pays a small kill reward at once and offers a replay
// in the same mode or the way home. It changes neither the level nor the best distance.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Kv {

class LosePopup : public Platform::Behaviour {
 public:
  void Awake() override;
  void Start() override;

  void Show(int kill);
  // kill / 12.5 in float, rounded half to even.
  static int GetReward(int kill);

  static void Describe(Platform::FieldList<LosePopup>& f);

  Platform::Button* homeBtn = nullptr;
  Platform::Button* replayBtn = nullptr;
  Platform::Text* goldTxt = nullptr;
};

}  // namespace Ostrel::Kv
