// The last stage of a corpse thrown off the road: it drops at 25 units per second for 5 s, out
// of sight below the road's edge, then its node goes back to its pool.
#pragma once

#include "foundation/timer_object.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {

class UnitFalling : public TimerObject {
 public:
  static constexpr const char* kPoolName = "UnitFalling";
  static constexpr float kLifeTime = 5.0f;
  static constexpr float kFallSpeed = 25.0f;

  UnitFalling() : TimerObject(0.0f) {}

  static UnitFalling* Create(Platform::Node* node);

  void Update(float dt) override;
  // Returns the node to its pool, then this object to its own.
  void Destroy() override;

  Platform::Node* tf = nullptr;
};

}  // namespace Ostrel::Kv
