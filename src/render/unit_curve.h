// A node that flies to the squad: each update it covers a growing fraction of the way left to
// the squad's current position (so it chases a moving squad and arrives when its time is up),
// lifted by a tuned curve. At the end the node goes back to its pool and the callback runs.
#pragma once

#include <functional>

#include "foundation/timer_object.h"
#include "platform/core/curve.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {

class UnitCurve : public TimerObject {
 public:
  static constexpr const char* kPoolName = "UnitCurve";
  // Height of the lift at curve value 1.
  static constexpr float kLift = 3.0f;

  UnitCurve() : TimerObject(0.0f) {}

  // A flight from the pool. curve must outlive the flight (the asset registry's curves do).
  static UnitCurve* Create(Platform::Node* tf, const Platform::AnimationCurve* curve, float total,
                           std::function<void()> callback);

  void Update(float dt) override;
  // Returns the node to its pool, then runs the callback (if any), then returns this object.
  void Destroy() override;

  Platform::Node* tf = nullptr;
  const Platform::AnimationCurve* curve = nullptr;
  std::function<void()> callback;
  float progress = 0.0f;
  float total = 0.0f;
};

}  // namespace Ostrel::Kv
