// Turns the scene's playing particle effects into particles: each frame it emits what every
// effect is due since its play began, moves the particles of effects that follow their node,
// then steps the pool. It remembers, per play, how much it already emitted, keyed by the play's
// id rather than the effect's address, so a pooled effect handed out again starts afresh.
// Randomness comes from its own generator: the game's global sequence is never touched.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/particles/particle_pool.h"
#include "platform/particles/particle_system.h"

namespace Ostrel::Platform {

class ParticleEmitters {
 public:
  // A flood of particles in one frame (an effect first seen long after it began) is cut here.
  static constexpr int kMaxPerEffectFrame = 256;

  explicit ParticleEmitters(std::size_t capacity = ParticlePool::kDefaultCapacity);

  // One frame of dt seconds of scaled time for the scene's active effects, in hierarchy order.
  void Update(const std::vector<ParticleSystem*>& effects, float dt);
  const ParticlePool& Pool() const { return pool_; }

 private:
  struct Cursor {
    std::uint64_t playId = 0;
    int emitted = 0;
    glm::vec3 position{0.0f};
    glm::vec3 shift{0.0f};                   // how far the node moved this frame
    const ParticleSystem* effect = nullptr;  // valid during Update only
  };

  void Emit(const ParticleSystem& effect, int count);
  void Follow();

  ParticlePool pool_;
  RandomGenerator random_;
  std::vector<Cursor> cursors_;  // sorted by play id
  std::vector<Cursor> previous_;
};

}  // namespace Ostrel::Platform
