// The HUD's boss gauge. While a boss lives it is the boss's HP bar; otherwise it shows the kill
// count against the milestone at which the next boss comes. The HUD refreshes it whenever it
// shows the kill count, so it reads the run of the same tick and holds still from the decision
// on, like the rest of the HUD; it only reads the run.
#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Kv {

class BossGauge : public Platform::Behaviour {
 public:
  void Refresh();

  // What the gauge shows for a live boss's HP share, or for kills against the next milestone.
  // Both texts stay short, so showing them every frame allocates nothing.
  struct Reading {
    std::string caption;
    std::string value;
    float fill = 0.0f;
    bool boss = false;
  };
  static Reading ForBoss(int hp, float maxHp);
  static Reading ForProgress(int kills, int milestone);

  static void Describe(Platform::FieldList<BossGauge>& f);

  // Scene fields.
  Platform::Image* fillImg = nullptr;
  Platform::Text* captionTxt = nullptr;
  Platform::Text* valueTxt = nullptr;
  Platform::Color bossColor{0.86f, 0.18f, 0.16f, 1.0f};
  Platform::Color progressColor{0.95f, 0.7f, 0.2f, 1.0f};

 private:
  void Show(const Reading& reading);
};

}  // namespace Ostrel::Kv
