// A breakable wall: once the front of the horde has reached it, it holds for 1.5 s of contact in
// total, shaking and flashing, then breaks and falls over. Each visible piece hangs under a
// pivot node of its own, which is what shakes and falls. The run's start wall is one (placed in
// the scene); the wall gate places pooled ones between the squad and the horde.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "horde/wall.h"
#include "platform/core/type_registry.h"
#include "platform/render/renderer.h"
#include "render/unit_renderer.h"

namespace Ostrel::Kv {

class BlockWall : public Wall {
 public:
  static constexpr float kHoldTime = 1.5f;
  static constexpr float kFlashInterval = 0.2f;
  static constexpr float kFallAngle = -100.0f;
  static constexpr float kFallTime = 0.25f;
  static constexpr int kShakeLoops = 10;

  BlockWall() = default;
  BlockWall(const BlockWall& other);

  // Places and resets the wall: upright, unshaken, full contact time. fromPool says whether it
  // goes back to its pool after falling (otherwise it is switched off).
  void Init(const glm::vec3& pos, bool fromPool = true);
  using Wall::Init;

  // enemyWaveZ: z of the horde's nearest ordinary zombie.
  virtual void MUpdate(float dt, float enemyWaveZ);
  // The fall; the horde controller calls it once after removing the broken wall.
  void Destroy();
  void Shake();

  bool IsAlive() const { return isAlive_; }

  // Shared with the obstacle wall, which has the same scene fields.
  template <class T>
  static void Describe(Platform::FieldList<T>& f) {
    f.Field("meshRenderers", &BlockWall::meshRenderers);
  }

  // Scene field: the visible pieces, each under its own pivot node.
  std::vector<Platform::Renderer*> meshRenderers;
  float timer = kHoldTime;
  std::vector<UnitRenderer> unitRenderers;
  bool hasShake = false;
  bool isPool = false;

 private:
  void Fallen(uint32_t life);

  bool isAlive_ = false;
  bool hasFallen_ = false;
  uint32_t life_ = 0;  // counts placements, so a late fall of an earlier life is ignored
};

}  // namespace Ostrel::Kv
