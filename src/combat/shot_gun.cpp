/*
 * Reads the muzzle and the aim once per shot, then turns that aim about the vertical axis for each
 * ball. It launches the balls itself, so it also calls PlaySound and Reset.
 */
#include "combat/shot_gun.h"

#include "platform/core/math.h"

namespace Ostrel::Kv {

ShotGun::ShotGun(IWeaponUser* owner, int nbBallsInShell, float angleBtwBall)
    : Weapon(owner, kBaseRate, Projectile::Type::Bullet),
      nbBallsInShell(nbBallsInShell),
      angleBtwBall(angleBtwBall) {}

void ShotGun::Shoot(IDamageReceiver* target) {
  PlaySound();
  const glm::vec3 p = owner->GetShootPos();
  const glm::vec3 d = AimFrom(p, target);
  // Real division keeps an even fan symmetric about the aim too.
  const float first = (1.0f - static_cast<float>(nbBallsInShell)) / 2.0f;
  for (int i = 0; i < nbBallsInShell; ++i) {
    // Four balls 10 degrees apart start at -1.5 steps and fly at -15, -5, 5 and 15 degrees.
    const float degrees = angleBtwBall * (first + static_cast<float>(i));
    CreateProjectile(p, Platform::Math::EulerToQuat({0.0f, degrees, 0.0f}) * d);
  }
  Reset();
}

}  // namespace Ostrel::Kv
