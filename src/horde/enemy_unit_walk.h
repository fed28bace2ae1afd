// The frame step every zombie kind shares, as a template on the kind: the kind's separation push
// and radius reset are then direct calls the compiler can inline, which matters for a step that
// runs for every zombie every frame. Included only by the kinds' own sources.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "contracts/i_soldier.h"
#include "contracts/run_services.h"
#include "foundation/constant.h"
#include "horde/enemy_unit.h"
#include "platform/core/child_mover.h"
#include "platform/core/math.h"

namespace Ostrel::Kv {

template <typename Kind>
void EnemyUnit::Walk(float dt, float anchorZ, float speedBonus,
                     const Platform::ChildMover& nodes) {
  static_assert(std::is_final_v<Kind>, "the kind's own calls are direct only in a final class");
  // Closer than this in z to its target, an engaged zombie stops advancing.
  constexpr float kLevelWithTarget = 1.5f;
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
    ISoldier* soldier = target.Get();
    if (!soldier || !soldier->IsAlive()) {
      soldier = RunServices::Current()->FindSoldier(pos_);
      target = Ref<ISoldier>(soldier);
    }
    multiplier = kEngagedMultiplier;
    if (!soldier) {
      isAniming = false;
    } else {
      const glm::vec3 delta = soldier->Pos() - pos_;
      const float dist = glm::length(delta);
      const glm::vec3 toTarget = Platform::Math::Normalize(delta);
      if (toTarget != glm::vec3(0.0f)) Look(toTarget, dt, nodes);
      if (std::abs(delta.z) > kLevelWithTarget) dir = toTarget;
      // The lookup may answer with a soldier that died earlier this frame (it leaves the squad's
      // list only in the squad's update); biting it again would leave a second body.
      if (atkTimer < 0.0f && dist < atkRange && soldier->IsAlive()) {
        self.Attack(soldier);
        atkTimer = timeBtwAtk;
      }
    }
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
