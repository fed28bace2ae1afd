#include "render/unit_curve.h"

#include <algorithm>
#include <utility>

#include "contracts/run_services.h"
#include "foundation/pool_manager.h"
#include "foundation/session_pool.h"

namespace Ostrel::Kv {

UnitCurve* UnitCurve::Create(Platform::Node* tf, const Platform::AnimationCurve* curve, float total,
                             std::function<void()> callback) {
  UnitCurve* flight = SessionPool<UnitCurve>().Get();
  flight->timer = total;
  flight->tf = tf;
  flight->curve = curve;
  flight->callback = std::move(callback);
  flight->progress = 0.0f;
  flight->total = total;
  return flight;
}

void UnitCurve::Update(float dt) {
  TimerObject::Update(dt);
  progress += dt;
  const float t = progress / total;
  const float a = std::clamp(t, 0.0f, 1.0f);
  const glm::vec3 p = tf->Position();
  const RunServices* run = RunServices::Current();
  // Without a squad there is nothing to fly to: the node only follows its curve.
  const glm::vec3 q = run ? run->SquadPos().value_or(p) : p;
  const float lift = curve ? kLift * curve->Evaluate(t) : 0.0f;
  tf->SetPosition(p + a * (q - p) + glm::vec3(0.0f, lift, 0.0f));
}

void UnitCurve::Destroy() {
  PoolManager::RetrieveObject(std::exchange(tf, nullptr));
  // Taken out first: the callback may start another flight, which must not reuse this one.
  std::function<void()> done = std::exchange(callback, nullptr);
  if (done) done();
  SessionPool<UnitCurve>().Retrieve(this);
}

}  // namespace Ostrel::Kv
