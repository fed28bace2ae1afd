#include "combat/bullet.h"

#include "combat/i_damage_receiver.h"
#include "foundation/pool_manager.h"
#include "horde/i_seperation.h"
#include "horde/main_group.h"
#include "run/game_manager.h"

namespace Ostrel::Kv {

std::unique_ptr<Bullet> Bullet::Create() {
  return std::make_unique<Bullet>();
}

void Bullet::Setup(std::string_view keyName, int damage, float critRate, const glm::vec3& position,
                   const glm::vec3& dir) {
  Projectile::Setup(keyName, damage, critRate, position, dir, kSpeed, kRange);
}

void Bullet::Update(float dt) {
  Projectile::Update(dt);
  const GameManager* run = GameManager::Instance();
  if (!run || !run->mainGroup) return;
  const PackedCells& cells = run->mainGroup->cells;
  // Only the cell under the bullet: a member in a neighbouring cell is passed, which is what
  // keeps a bullet's test to one cell. The packed entries are read; only a member in reach is
  // asked whether it still lives.
  ISeperation* hit = nullptr;
  run->mainGroup->ForEachEntry(pos, 0, [&](int entry) {
    if (hit) return;
    const auto k = static_cast<std::size_t>(entry);
    const glm::vec3 offset = glm::vec3(cells.x[k], cells.y[k], cells.z[k]) - pos;
    const float reach = 0.7f * cells.radius[k];
    if (glm::dot(offset, offset) >= reach * reach || !cells.owner[k]->IsAlive()) return;
    hit = cells.owner[k];
  });
  if (!hit) return;
  // Wall points are not receivers, yet they stop the bullet all the same.
  if (auto* receiver = dynamic_cast<IDamageReceiver*>(hit)) receiver->GetDamage(this);
  hasDone_ = true;
  GameManager::Instance()->AddVFX("ExplosionBasic", hit->SPos());
}

void Bullet::Destroy() {
  Projectile::Destroy();
  PoolManager::RetrieveBullet(this);
}

}  // namespace Ostrel::Kv
