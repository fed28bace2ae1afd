/*
 * Flies the shared ground path without testing for hits, then bursts inside the very Update that
 * uses up the range, before the caller can see HasDone.
 */
#include "combat/rocket.h"

#include "combat/utils_explode.h"
#include "contracts/run_services.h"
#include "foundation/asset_holder.h"
#include "foundation/extension.h"
#include "foundation/pool_manager.h"
#include "platform/core/node.h"
#include "services/audio_manager.h"

namespace Ostrel::Kv {

std::unique_ptr<Rocket> Rocket::Create() {
  return std::make_unique<Rocket>();
}

void Rocket::Setup(std::string_view keyName, int damage, float critRate, const glm::vec3& position,
                   const glm::vec3& dir) {
  Projectile::Setup(keyName, damage, critRate, position, dir, kSpeed, kRange);
  // Looked up on every Setup, because the pool may supply a different node each time.
  anchorTF = transform->GetChild(0);
  isExplosive_ = true;
}

void Rocket::Update(float dt, RunServices& run) {
  Projectile::Update(dt, run);
  // The arc is only drawn: the flight itself stays at ground level.
  if (anchorTF && AssetHolder::Instance()) {
    // The ratio runs from 0 to slightly above 1 on the last step. A curve value of 0.5 lifts the
    // body by 1.5.
    const float lift = AssetHolder::Instance()->rocketMovementCurve.Evaluate(totalDist / maxDist);
    anchorTF->SetLocalPosition({0.0f, lift * kArcHeight, 0.0f});
  }
  if (!hasDone_) return;
  AudioManager::PlayExplosionRocket();
  run.Shake();
  run.AddVFX("ExplosionRocket", Extension::XZ(pos));
  Utils::ExplodeEnemies(this, kBlastRadius);
}

void Rocket::Destroy() {
  Projectile::Destroy();
  // Comes last, since the pool may hand this object out again afterwards.
  PoolManager::Objects<Rocket>().Retrieve(this);
}

}  // namespace Ostrel::Kv
