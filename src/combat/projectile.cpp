/*
 * Moves a pooled node in a straight line and only marks the end of the flight; Destroy gives the
 * node back later. Setup must come first, since it takes the node and clears the previous flight's
 * state.
 */
#include "combat/projectile.h"

#include "foundation/extension.h"
#include "foundation/pool_manager.h"
#include "foundation/utils_random.h"
#include "platform/core/math.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {

void Projectile::Setup(std::string_view keyName, int damage, float critRate,
                       const glm::vec3& position, const glm::vec3& dir, float spd, float dist) {
  transform = PoolManager::GetObject(keyName);
  SetPos(Extension::XZ(position));
  transform->SetActive(true);
  direction = Extension::XZ(dir);
  transform->SetRotation(Platform::Math::LookRotation(direction));
  speed = spd;
  maxDist = dist;
  attack_ = damage;
  // A rate of 25 wins on draws 0 to 24; 0 cannot win and 100 cannot lose.
  isCrit_ = static_cast<float>(Utils::GetRandom().Next(100)) < critRate;
  totalDist = 0.0f;
  hasDone_ = false;
}

void Projectile::SetPos(const glm::vec3& value) {
  pos = value;
  transform->SetPosition(value);
}

void Projectile::Update(float dt, RunServices& /*run*/) {
  const float step = speed * dt;
  SetPos(pos + direction * step);
  totalDist += step;
  // The last step is not cut short: steps of 1.2 against a range of 10 end at 10.8.
  if (totalDist > maxDist) hasDone_ = true;
}

void Projectile::Destroy() {
  PoolManager::RetrieveObject(transform);
}

}  // namespace Ostrel::Kv
