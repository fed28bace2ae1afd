/*
 * GetShootPos reports position, so it is set before the gun fires.
 */
#include "combat/support_weapon.h"

namespace Ostrel::Kv {

void SupportWeapon::Shoot(const glm::vec3& pos, const glm::vec3& dir) {
  position = pos;
  gun.Shoot(dir, false);
}

}  // namespace Ostrel::Kv
