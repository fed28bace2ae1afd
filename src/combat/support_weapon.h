// The squad's grenade launcher, a weapon user without a node: every Shoot throws one grenade
// from the given position, with no cooldown. Grenades carry 1000 x 4 and never crit.
#pragma once

#include <glm/glm.hpp>

#include "combat/grenade_thrower.h"
#include "combat/i_weapon_user.h"

namespace Ostrel::Kv {

class SupportWeapon final : public IWeaponUser {
 public:
  SupportWeapon() = default;
  SupportWeapon(const SupportWeapon&) = delete;
  SupportWeapon& operator=(const SupportWeapon&) = delete;

  void Shoot(const glm::vec3& pos, const glm::vec3& dir);

  glm::vec3 GetShootPos() override { return position; }
  float CritRate() override { return 0.0f; }
  int Attack() override { return 1000; }
  float FireRate() override { return 1.0f; }

  glm::vec3 position{0.0f};
  GrenadeThrower gun{this};
};

}  // namespace Ostrel::Kv
