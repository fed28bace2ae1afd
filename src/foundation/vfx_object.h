// The timed object of a pooled scene object, usually a visual effect: it shows the node for a
// while and then returns the node and itself to their pools. Instances come from
// PoolManager::GetVFX and are handed to the run controller's timed objects after Setup.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "foundation/timer_object.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {

class VFXObject : public TimerObject {
 public:
  static constexpr float kDefaultTime = 2.5f;

  VFXObject() : TimerObject(0.0f) {}

  // The factory of the effect pool.
  static std::unique_ptr<VFXObject> Create();

  // Takes a node from the pool named fxName, places it at pos, then shows it (the move comes
  // first so the effect starts where it belongs). Throws std::logic_error for an unknown pool.
  void Setup(std::string_view fxName, const glm::vec3& pos);
  // Adopts an already placed node, e.g. a dying boss that returns to its pool afterwards.
  void Setup(Platform::Node* tf, float time = kDefaultTime);
  // Shows the effect afresh at pos, from a clone of fxName that becomes its pool's newest.
  void Replay(std::string_view fxName, const glm::vec3& pos);

  // Returns the node and this object to their pools. Safe to call again: an effect ended early
  // by its owner is destroyed a second time by the run controller's sweep, and must go back
  // only once.
  void Destroy() override;

  // Changes with every Setup, so an owner that kept this object can tell whether the effect it
  // set up is still the one running.
  std::uint32_t Generation() const { return generation_; }

  Platform::Node* transform = nullptr;

 private:
  std::uint32_t generation_ = 0;
};

}  // namespace Ostrel::Kv
