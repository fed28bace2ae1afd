// A corpse: a pooled body node that plays its baked death animation where a unit died, holds the
// last frame, and after 1.75 s hands the node on to an EnemySink that buries it. Taken from and
// returned to its own recycling pool.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "foundation/constant.h"
#include "foundation/timer_object.h"
#include "platform/core/node.h"
#include "render/unit_renderer.h"

namespace Ostrel::Kv {

class UnitDead : public TimerObject {
 public:
  static constexpr const char* kPoolName = "UnitDead";
  static constexpr float kLifeTime = 1.75f;
  static constexpr float kDefaultAnimTime = 1.8f;
  static constexpr float kDefaultSpeed = 2.0f;
  // The first frames show this animation time, not the bind pose at 0.
  static constexpr float kMinAnimTime = 0.05f;

  UnitDead() : TimerObject(0.0f) {}

  // A corpse from the pool with a node from the pool `name`, placed at pos / rot. Throws
  // std::logic_error for an unknown pool or a template without a renderer on child 0.
  static UnitDead* Create(const glm::vec3& pos, const glm::quat& rot,
                          std::string_view name = PoolKey::EnemyDeadA,
                          float time = kDefaultAnimTime, float spd = kDefaultSpeed);

  void Update(float dt) override;
  // Hands the node to a sinking stage, then returns this corpse to its pool.
  void Destroy() override;

  Platform::Node* tf = nullptr;
  UnitRenderer renderer;
  float animTime = kDefaultAnimTime;
  float progress = 0.0f;
  float speed = kDefaultSpeed;

 protected:
  // A node from the pool `name` whose child 0 carries a renderer; throws std::logic_error.
  static Platform::Node* TakeNode(std::string_view name);
  void Setup(Platform::Node* node, const glm::vec3& pos, const glm::quat& rot, float time,
             float spd);
  // Adds an EnemySink for tf to the run's timed objects (or returns tf when no run is live).
  void HandToSink();

 private:
  // The animation time last written to the renderer; below any shown time after Setup. A held
  // frame is not written again: the corpse's renderer is its own.
  float shownTime_ = -1.0f;
};

}  // namespace Ostrel::Kv
