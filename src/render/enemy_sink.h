// The last stage of a corpse on the road: it sinks 2 units per second for 2 s, then its node
// goes back to its pool.
#pragma once

#include <glm/glm.hpp>

#include "foundation/timer_object.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {

class EnemySink : public TimerObject {
 public:
  static constexpr const char* kPoolName = "EnemySink";
  static constexpr float kLifeTime = 2.0f;
  static constexpr float kSinkSpeed = 2.0f;

  EnemySink() : TimerObject(0.0f) {}

  // A sink from the pool for node, starting where the node is now.
  static EnemySink* Create(Platform::Node* node);

  void Update(float dt) override;
  // Returns the node to its pool, then this object to its own.
  void Destroy() override;

  Platform::Node* tf = nullptr;
  glm::vec3 originPos{0.0f};
  float progress = 0.0f;
};

}  // namespace Ostrel::Kv
