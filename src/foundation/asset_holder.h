// The registry of designer-tuned presentation values of the game scene: motion and fade curves,
// the two gate tints and the stat-buff icons. Plain game objects that cannot hold scene data
// read them through Instance().
#pragma once

#include <vector>

#include "foundation/constant.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/curve.h"
#include "platform/core/type_registry.h"
#include "platform/ui/sprite.h"

namespace Ostrel::Kv {

class AssetHolder : public Platform::Behaviour {
 public:
  // Set on creation, before any script's set-up step reads it; null once the scene is gone.
  static AssetHolder* Instance() { return instance_; }

  void Awake() override;
  void OnDestroy() override;

  float GetHpNumberAlpha(float t) const { return worldUIContinuingCurve.Evaluate(t); }
  float GetHpLostAlpha(float t) const { return worldUIFadeCurve.Evaluate(t); }
  // The bad tint for the gates that take soldiers away (Divide, Minus), the good one otherwise.
  const Platform::Color& GetBuffColor(BuffType type) const;
  // The icon of a stat-buff type, indexed from FireRate; nullptr for any type without one.
  const Platform::Sprite* GetBuffStatIcon(BuffType type) const;

  static void Describe(Platform::FieldList<AssetHolder>& f);

  Platform::AnimationCurve enemyDeadFloatCurve;
  Platform::AnimationCurve rocketMovementCurve;
  Platform::Color goodBuffColor;
  Platform::Color badBuffColor;
  Platform::AnimationCurve worldUIFadeCurve;
  Platform::AnimationCurve worldUIContinuingCurve;
  std::vector<const Platform::Sprite*> buffStatIcons;  // FireRate, Damage, Crit, PeneRate

 private:
  static AssetHolder* instance_;
};

}  // namespace Ostrel::Kv
