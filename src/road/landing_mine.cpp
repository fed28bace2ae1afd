/*
 * Runs a mine from pooled setup to blast. Update blinks it, then either counts down a burning fuse
 * or looks for something close enough to light one. Explode deals the damage but only marks the
 * mine as destroyed; giving back the node and the object is left to a separate Destroy call by the
 * owner.
 */
#include "road/landing_mine.h"

#include "combat/utils_explode.h"
#include "contracts/i_seperation.h"
#include "contracts/run_services.h"
#include "contracts/target_queries.h"
#include "foundation/pool_manager.h"
#include "foundation/session_pool.h"
#include "platform/core/node.h"
#include "road/scene_parts.h"
#include "services/audio_manager.h"
#include "squad/user_group.h"

namespace Ostrel::Kv {

namespace {

SlotPool<LandingMine>& Mines() {
  return SessionPool<LandingMine>();
}

bool MineWalkerOn() {
  return RunServices::Current()->Squad()->HasMineWalker();
}

}  // namespace

LandingMine* LandingMine::Create(const glm::vec3& position) {
  LandingMine* mine = Mines().Get();
  mine->Setup(position);
  return mine;
}

void LandingMine::ReclaimAll(std::size_t room) {
  Mines().ReclaimAll(room);
}

void LandingMine::Setup(const glm::vec3& position) {
  tf = GetRequiredObject(PoolKey::LandingMine);
  pos = position;
  tf->SetPosition(pos);
  renderer.Reset(RequireComponent<Platform::Renderer>(RequireChild(tf, 0), "a Renderer"), 0.6f);
  timer = 0.0f;
  hasDestroyed_ = false;
}

void LandingMine::Update(float dt) {
  // Asked every tick; the renderer's 0.6 s limiter turns that into one blink per 0.6 s.
  renderer.SetHit();
  renderer.UpdateHit(dt);

  // The timer is also the state: above 0 the fuse burns and the trigger is no longer asked, so
  // stepping away does not stop it. With ticks of 0.1 s, 0.25 goes to 0.15, 0.05, then below 0,
  // and the mine blows on the third tick after lighting.
  if (timer > 0.0f) {
    timer -= dt;
    if (timer <= 0.0f) Explode();
    return;
  }
  if (IsTriggered()) timer = 0.25f;
}

bool LandingMine::IsTriggered() const {
  constexpr float kTriggerSq = triggerRadius * triggerRadius;
  // The lookup only supplies candidates; the squared distance decides, against 1.5 * 1.5 = 2.25.
  // The test is strict, so a member exactly 1.5 units away does not trigger.
  for (ISeperation* member : Utils::LoopThroughUnits(pos, 1)) {
    const glm::vec3 d = member->SPos() - pos;
    if (glm::dot(d, d) < kTriggerSq) return true;
  }
  return !MineWalkerOn() && !Utils::LoopThroughUsers(pos, triggerRadius).empty();
}

void LandingMine::Explode() {
  hasDestroyed_ = true;
  AudioManager::PlayExplosionRocket();
  RunServices* gm = RunServices::Current();
  gm->Shake();
  gm->AddVFX(PoolKey::ExplosionRocket, {pos.x, 0.0f, pos.z});
  Utils::ExplodeEnemies(this, explosionRadius);
  // Checked again now: a mine walker started during the fuse spares the squad.
  if (!MineWalkerOn()) Utils::ExplodeUsers(this, explosionRadius);
}

void LandingMine::Destroy() {
  PoolManager::RetrieveObject(tf);
  Mines().Retrieve(this);
}

}  // namespace Ostrel::Kv
