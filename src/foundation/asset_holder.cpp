/*
 * Keeps the shared instance pointer and picks a gate's tint or a buff's icon from its BuffType;
 * Describe pairs each field's name with its member.
 */
#include "foundation/asset_holder.h"

namespace Ostrel::Kv {

AssetHolder* AssetHolder::instance_ = nullptr;

void AssetHolder::OnCreate() {
  instance_ = this;
}

void AssetHolder::OnDestroy() {
  // A holder destroyed after another has taken over must not clear the newer pointer.
  if (instance_ == this) instance_ = nullptr;
}

const Platform::Color& AssetHolder::GetBuffColor(BuffType type) const {
  return type == BuffType::Divide || type == BuffType::Minus ? badBuffColor : goodBuffColor;
}

const Platform::Sprite* AssetHolder::GetBuffStatIcon(BuffType type) const {
  // With four icons, Crit gives 6 - 4 = 2 and is found, while Divide gives -2 and Turret gives 4,
  // so both return nullptr.
  const int index = static_cast<int>(type) - static_cast<int>(BuffType::FireRate);
  if (index < 0 || index >= static_cast<int>(buffStatIcons.size())) return nullptr;
  return buffStatIcons[static_cast<size_t>(index)];
}

void AssetHolder::Describe(Platform::FieldList<AssetHolder>& f) {
  f.Field("enemyDeadFloatCurve", &AssetHolder::enemyDeadFloatCurve)
      .Field("rocketMovementCurve", &AssetHolder::rocketMovementCurve)
      .Field("goodBuffColor", &AssetHolder::goodBuffColor)
      .Field("badBuffColor", &AssetHolder::badBuffColor)
      .Field("worldUIFadeCurve", &AssetHolder::worldUIFadeCurve)
      .Field("worldUIContinuingCurve", &AssetHolder::worldUIContinuingCurve)
      .Field("buffStatIcons", &AssetHolder::buffStatIcons);
}

}  // namespace Ostrel::Kv
