/*
 * Throws a corpse along pushDir while a height curve lifts it, on top of the timing and animation
 * of UnitDead. Update decides whether it came down off the road and records that in isOutGround,
 * which Destroy reads to choose the next stage.
 */
#include "render/unit_dead_float.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "contracts/run_services.h"
#include "foundation/asset_holder.h"
#include "foundation/pool_manager.h"
#include "foundation/session_pool.h"
#include "platform/core/fail.h"
#include "platform/core/random.h"
#include "render/unit_falling.h"

namespace Ostrel::Kv {

UnitDeadFloat* UnitDeadFloat::Create(const glm::vec3& pos, const glm::quat& rot,
                                     const glm::vec3& dir, std::string_view name) {
  // Checked before anything is taken from a pool, since Update uses the instance without a test.
  if (!AssetHolder::Instance())
    Platform::Fail(std::logic_error("a thrown corpse needs the AssetHolder of the game scene"));
  Platform::Node* node = TakeNode(name);
  UnitDeadFloat* dead = SessionPool<UnitDeadFloat>().Get();
  dead->Setup(node, pos, rot, kAnimTime, kSpeed);
  dead->originPos = pos;
  dead->pushDir = dir;
  // Gives a peak factor between 1.5 and 5.25.
  dead->height = 3.0f * Platform::Random::Range(0.5f, 1.75f);
  dead->isOutGround = false;
  return dead;
}

void UnitDeadFloat::Update(float dt) {
  UnitDead::Update(dt);
  const float t = progress / animTime;
  const float h = AssetHolder::Instance()->enemyDeadFloatCurve.Evaluate(t);
  // The throw stops growing at progress 0.75, about 0.43 s in at the default speed of 1.75.
  const float s = std::min(2.0f * progress, kMaxThrow);
  const glm::vec3 p = originPos + pushDir * s + glm::vec3(0.0f, h * height, 0.0f);
  tf->SetPosition(p);
  // Requiring t > 0.5 keeps a low curve value at take-off from counting as a landing.
  if (std::abs(p.x) >= kRoadEdge && h <= 0.1f && t > 0.5f && !isOutGround) {
    isOutGround = true;
    timer = 0.0f;
  }
}

void UnitDeadFloat::Destroy() {
  if (isOutGround) {
    HandToRun(UnitFalling::Create(std::exchange(tf, nullptr)));
  } else {
    HandToSink();
  }
  // UnitDead::Destroy is not called, as it would put this object into the pool of plain corpses.
  SessionPool<UnitDeadFloat>().Retrieve(this);
}

}  // namespace Ostrel::Kv
