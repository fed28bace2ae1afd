// The frame step every zombie kind shares, as a template on the kind: the kind's separation push
// and radius reset are then direct calls the compiler can inline, which matters for a step that
// runs for every zombie every frame. Included only by the kinds (the ordinary zombie steps inline
// in the horde's sweep, so its header has it). Forced inline: the sweep's loop then holds the whole
// free walk, with the push as its only call.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "foundation/constant.h"
#include "horde/enemy_unit.h"
#include "platform/core/child_mover.h"
#include "platform/core/math.h"

namespace Ostrel::Kv {

template <typename Kind>
inline void EnemyUnit::Walk(float dt, float anchorZ, float speedBonus,
                            const Platform::ChildMover& nodes) {
  static_assert(std::is_final_v<Kind>, "the kind's own calls are direct only in a final class");
  // How far beyond the anchor a free-walking zombie counts as far, or as near.
  constexpr float kFarFromAnchor = 8.0f;
  constexpr float kNearAnchor = 2.0f;
  constexpr float kSeperationWeight = 2.5f;
  constexpr float kGlide = 5.0f;

  Kind& self = static_cast<Kind&>(*this);
  atkTimer -= dt;
  const float z0 = pos_.z;
  glm::vec3 dir(0.0f);
  float multiplier = 1.0f;

  if (isAniming) {
    multiplier = kEngagedMultiplier;
    dir = Chase(dt, nodes);
  }

  if (!isAniming) {
    const float a = std::abs(z0 - anchorZ);
    if (a > kFarFromAnchor) {
      multiplier = kFarMultiplier;
    } else if (a > kNearAnchor) {
      multiplier = kNearMultiplier;
    } else {
      self.ResetSeperationRadius();
    }
    dir = Constant::MOVE_DIR;
  }

  dir = Platform::Math::Normalize(dir + kSeperationWeight * self.GetSeperation());
  sPos_ += dir * (multiplier * speedBonus * moveSpeed) * dt;
  pos_ += (sPos_ - pos_) * std::clamp(kGlide * dt, 0.0f, 1.0f);
  nodes.SetPosition(*transform, pos_);
}

}  // namespace Ostrel::Kv
