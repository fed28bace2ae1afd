/*
 * Turns the state of the current run into one Reading per refresh and writes it to the three
 * widgets. Refresh picks the source, a live boss first and kill progress otherwise; the two static
 * builders do the arithmetic without touching a widget, and Show alone writes.
 */
#include "screens/boss_gauge.h"

#include <algorithm>

#include "horde/enemy_unit.h"
#include "horde/main_group.h"
#include "run/game_manager.h"

namespace Ostrel::Kv {

BossGauge::Reading BossGauge::ForBoss(int hp, float maxHp) {
  const float fill = maxHp > 0.0f ? static_cast<float>(hp) / maxHp : 0.0f;
  // An overkill hp of -5 reads "0" with an empty bar; 50 of 200 fills 0.25.
  return {"Boss", std::to_string(std::max(hp, 0)), std::clamp(fill, 0.0f, 1.0f), true};
}

BossGauge::Reading BossGauge::ForProgress(int kills, int milestone) {
  // A milestone of 0 gives an empty bar instead of a division by zero. 45 of 40 still reads
  // "45/40", but its fill stops at 1.
  const float fill = milestone > 0 ? static_cast<float>(kills) / static_cast<float>(milestone) : 0;
  return {"Next boss", std::to_string(kills) + "/" + std::to_string(milestone),
          std::clamp(fill, 0.0f, 1.0f), false};
}

void BossGauge::Refresh() {
  const GameManager* run = GameManager::Instance();
  // Without a run or its horde the widgets keep what they last showed.
  if (!run || !run->Horde()) return;
  const MainGroup& horde = *run->Horde();
  if (const EnemyUnit* boss = horde.LiveBoss()) {
    Show(ForBoss(boss->Hp(), boss->maxHp));
    return;
  }
  Show(ForProgress(horde.TotalKill(), horde.bossIdx));
}

void BossGauge::Show(const Reading& reading) {
  captionTxt->SetText(reading.caption);
  valueTxt->SetText(reading.value);
  fillImg->SetFillAmount(reading.fill);
  fillImg->SetColor(reading.boss ? bossColor : progressColor);
}

void BossGauge::Describe(Platform::FieldList<BossGauge>& f) {
  f.Required("fillImg", &BossGauge::fillImg)
      .Required("captionTxt", &BossGauge::captionTxt)
      .Required("valueTxt", &BossGauge::valueTxt)
      .Field("bossColor", &BossGauge::bossColor)
      .Field("progressColor", &BossGauge::progressColor);
}

}  // namespace Ostrel::Kv
