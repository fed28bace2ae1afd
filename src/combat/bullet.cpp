#include "combat/bullet.h"

#include "contracts/i_damage_receiver.h"
#include "contracts/i_seperation.h"
#include "contracts/run_services.h"
#include "foundation/pool_manager.h"

namespace Ostrel::Kv {

std::unique_ptr<Bullet> Bullet::Create() {
  return std::make_unique<Bullet>();
}

void Bullet::Setup(std::string_view keyName, int damage, float critRate, const glm::vec3& position,
                   const glm::vec3& dir) {
  Projectile::Setup(keyName, damage, critRate, position, dir, kSpeed, kRange);
}

void Bullet::Update(float dt, RunServices& run) {
  Projectile::Update(dt, run);
  // Only the cell under the bullet: a member in a neighbouring cell is passed, which is what
  // keeps a bullet's test to one cell.
  ISeperation* hit = run.FirstHitInCell(pos, kReach);
  if (!hit) return;
  // Wall points are not receivers, yet they stop the bullet all the same.
  if (IDamageReceiver* receiver = hit->AsDamageReceiver()) receiver->GetDamage(this);
  hasDone_ = true;
  run.AddVFX("ExplosionBasic", hit->SPos());
}

void Bullet::Destroy() {
  Projectile::Destroy();
  PoolManager::Objects<Bullet>().Retrieve(this);
}

}  // namespace Ostrel::Kv
