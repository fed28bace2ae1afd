/*
 * Runs a corpse from two pools, one for its body node and one for the timed object itself. Create
 * takes both and Setup rewrites the state left from the last use; Update then moves the death
 * animation forward, and Destroy passes the node to an EnemySink before the object goes back.
 * Derived corpses reuse TakeNode, Setup and HandToSink.
 */
#include "render/unit_dead.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "contracts/run_services.h"
#include "foundation/pool_manager.h"
#include "foundation/session_pool.h"
#include "platform/core/fail.h"
#include "render/enemy_sink.h"

namespace Ostrel::Kv {

namespace {

// Every corpse writes it every tick: look the name up once.
int DtId() {
  static const int id = Platform::PropertyId(ShaderParam::DT);
  return id;
}

}  // namespace

UnitDead* UnitDead::Create(const glm::vec3& pos, const glm::quat& rot, std::string_view name,
                           float time, float spd) {
  // Taken before the corpse object, so a failure here leaves no corpse checked out of its pool.
  Platform::Node* node = TakeNode(name);
  UnitDead* dead = SessionPool<UnitDead>().Get();
  dead->Setup(node, pos, rot, time, spd);
  return dead;
}

Platform::Node* UnitDead::TakeNode(std::string_view name) {
  Platform::Node* node = PoolManager::GetObject(name);
  if (!node)
    Platform::Fail(std::logic_error("no pool named '" + std::string(name) +
                                    "' for a corpse: add a PoolObject entry for it in the scene"));
  Platform::Node* body = node->GetChild(0);
  if (!body || !body->GetComponent<Platform::Renderer>()) {
    // The node goes back before the failure is raised; otherwise it would be lost to its pool.
    PoolManager::RetrieveObject(node);
    Platform::Fail(std::logic_error("corpse template '" + std::string(name) +
                                    "' needs a Renderer on its child 0"));
  }
  return node;
}

void UnitDead::Setup(Platform::Node* node, const glm::vec3& pos, const glm::quat& rot, float time,
                     float spd) {
  timer = kLifeTime;
  progress = 0.0f;
  tf = node;
  tf->SetPosition(pos);
  tf->SetRotation(rot);
  speed = spd;
  animTime = time;
  renderer.Reset(tf->GetChild(0)->GetComponent<Platform::Renderer>());
  // Lies below kMinAnimTime, so the first Update after reuse is sure to write.
  shownTime_ = -1.0f;
}

void UnitDead::Update(float dt) {
  TimerObject::Update(dt);
  progress += speed * dt;
  // With the defaults, progress reaches 1.8 after 0.9 s and the last frame holds for the remaining
  // 0.85 s. The clamp needs animTime to be at least kMinAnimTime.
  const float shown = std::clamp(progress, kMinAnimTime, animTime);
  if (shown == shownTime_) return;
  shownTime_ = shown;
  renderer.SetFloat(DtId(), shown);
}

void UnitDead::Destroy() {
  HandToSink();
  SessionPool<UnitDead>().Retrieve(this);
}

void UnitDead::HandToSink() {
  // Clearing tf matters because the sink now owns the node and this object is about to be reused.
  HandToRun(EnemySink::Create(std::exchange(tf, nullptr)));
}

}  // namespace Ostrel::Kv
