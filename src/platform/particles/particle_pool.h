// Every live particle of the world in one fixed-capacity pool. The storage is reserved once, so
// emitting and expiring allocate nothing; when the pool is full new particles are dropped
// rather than grown into (a burst too many only thins the effect). Particles move on their own
// after emission (speed, gravity, drag) and look up their size and colour by their age.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Ostrel::Platform {

struct Particle {
  static constexpr std::size_t kKeys = 4;  // size and colour keys over the life

  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 1.0f;
  float gravity = 0.0f;
  float drag = 0.0f;
  bool additive = true;
  bool sparkle = false;
  std::uint64_t followId = 0;  // the play it moves along with; 0: free in the world
  std::uint8_t sizeKeys = 1;
  std::uint8_t colorKeys = 1;
  std::array<float, kKeys> sizeOverLife{1.0f};
  std::array<glm::vec4, kKeys> colorOverLife{glm::vec4(1.0f)};

  // Size and colour now, between the evenly spaced keys.
  float CurrentSize() const;
  glm::vec4 CurrentColor() const;
};

class ParticlePool {
 public:
  static constexpr std::size_t kDefaultCapacity = 4096;

  explicit ParticlePool(std::size_t capacity = kDefaultCapacity);

  // False (and nothing added) when the pool is full.
  bool Emit(const Particle& particle);
  // Ages and moves every particle by dt seconds; those past their lifetime are removed.
  void Step(float dt);
  void Clear() { live_.clear(); }

  std::vector<Particle>& Live() { return live_; }
  const std::vector<Particle>& Live() const { return live_; }
  std::size_t Capacity() const { return capacity_; }
  // Particles refused since the pool was made (pool full, or no lifetime).
  std::size_t Dropped() const { return dropped_; }

 private:
  std::size_t capacity_;
  std::size_t dropped_ = 0;
  std::vector<Particle> live_;
};

}  // namespace Ostrel::Platform
