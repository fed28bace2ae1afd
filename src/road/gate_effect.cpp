/*
 * Carries out the effect of a crossed gate. Summon kinds play the box sound and place pooled
 * objects at fixed z offsets from the anchor, without using the gate's value; the other kinds are
 * passed to the squad with type and value.
 */
#include "road/gate_effect.h"

#include "combat/turret.h"
#include "contracts/run_services.h"
#include "horde/block_wall.h"
#include "horde/main_group.h"
#include "platform/core/node.h"
#include "road/scene_parts.h"
#include "services/audio_manager.h"
#include "squad/user_group.h"

namespace Ostrel::Kv {

namespace {

// Three turrets side by side at x -5.25, 0 and 5.25, 8 units to the -z side of the anchor. Each
// also receives the gate's position through Init.
void SummonTurrets(const glm::vec3& gatePos, float anchorZ) {
  for (int i = 0; i < 3; ++i) {
    Platform::Node* node = GetRequiredObject(PoolKey::Turret);
    const glm::vec3 at(static_cast<float>(i - 1) * 5.25f, 0.0f, anchorZ - 8.0f);
    RequireComponent<Turret>(node, "a Turret")->Init(at, gatePos);
  }
}

void SummonSpike(float anchorZ) {
  GetRequiredObject(PoolKey::Spike)->SetPosition({0.0f, 0.0f, anchorZ + 4.0f});
}

void SummonWall(float anchorZ) {
  auto* wall = RequireComponent<BlockWall>(GetRequiredObject(PoolKey::BlockWall), "a BlockWall");
  // Init comes first, so the horde is handed a wall that already has its place.
  wall->Init({-9.5f, 0.0f, anchorZ + 10.0f}, true);
  RunServices::Current()->Horde()->AddBlockWall(wall);
}

}  // namespace

void ApplyGateEffect(BuffType type, int value, const glm::vec3& gatePos, float anchorZ) {
  RunServices* gm = RunServices::Current();
  switch (type) {
    case BuffType::Turret:
      AudioManager::PlayBox();
      SummonTurrets(gatePos, anchorZ);
      break;
    case BuffType::Spike:
      AudioManager::PlayBox();
      SummonSpike(anchorZ);
      break;
    case BuffType::Wall:
      AudioManager::PlayBox();
      SummonWall(anchorZ);
      break;
    case BuffType::Mine:
      AudioManager::PlayBox();
      gm->AddLandingMines(anchorZ - 10.0f);
      break;
    // Head-count and stat kinds need no case of their own here; a new summon kind does, or it ends
    // up in the squad's AddBuff.
    default:
      gm->Squad()->AddBuff(type, value);
      break;
  }
}

}  // namespace Ostrel::Kv
