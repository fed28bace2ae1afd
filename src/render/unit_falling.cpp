/*
 * Drops a node at constant speed from wherever it is, then returns the node and itself to their
 * pools.
 */
#include "render/unit_falling.h"

#include <utility>

#include "foundation/pool_manager.h"
#include "foundation/session_pool.h"

namespace Ostrel::Kv {

UnitFalling* UnitFalling::Create(Platform::Node* node) {
  UnitFalling* falling = SessionPool<UnitFalling>().Get();
  falling->timer = kLifeTime;
  falling->tf = node;
  return falling;
}

void UnitFalling::Update(float dt) {
  TimerObject::Update(dt);
  // Relative to the current position: a 0.02 s step lowers it by 0.5.
  tf->SetPosition(tf->Position() + glm::vec3(0.0f, -kFallSpeed * dt, 0.0f));
}

void UnitFalling::Destroy() {
  PoolManager::RetrieveObject(std::exchange(tf, nullptr));
  SessionPool<UnitFalling>().Retrieve(this);
}

}  // namespace Ostrel::Kv
