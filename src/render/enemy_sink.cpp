/*
 * Lowers a corpse node from the position it had at Create, then gives node and timer object back
 * to their separate pools.
 */
#include "render/enemy_sink.h"

#include <utility>

#include "foundation/pool_manager.h"
#include "foundation/session_pool.h"

namespace Ostrel::Kv {

EnemySink* EnemySink::Create(Platform::Node* node) {
  EnemySink* sink = SessionPool<EnemySink>().Get();
  sink->timer = kLifeTime;
  sink->tf = node;
  sink->originPos = node->Position();
  sink->progress = 0.0f;
  return sink;
}

void EnemySink::Update(float dt) {
  TimerObject::Update(dt);
  progress += kSinkSpeed * dt;
  // Computed from the start position, so a move made by other code between updates is overwritten.
  tf->SetPosition(originPos - glm::vec3(0.0f, progress, 0.0f));
}

void EnemySink::Destroy() {
  PoolManager::RetrieveObject(std::exchange(tf, nullptr));
  SessionPool<EnemySink>().Retrieve(this);
}

}  // namespace Ostrel::Kv
