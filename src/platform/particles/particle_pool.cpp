#include "platform/particles/particle_pool.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Ostrel::Platform {
namespace {

// The key pair around life fraction t and the blend between them.
template <class T>
T Sample(const std::array<T, Particle::kKeys>& keys, std::uint8_t count, float t) {
  if (count <= 1) return keys[0];
  const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count - 1);
  const auto below = std::min(static_cast<std::size_t>(at), static_cast<std::size_t>(count - 2));
  return glm::mix(keys[below], keys[below + 1], at - static_cast<float>(below));
}

}  // namespace

float Particle::CurrentSize() const {
  return size * Sample(sizeOverLife, sizeKeys, age / lifetime);
}

glm::vec4 Particle::CurrentColor() const {
  return Sample(colorOverLife, colorKeys, age / lifetime);
}

ParticlePool::ParticlePool(std::size_t capacity) : capacity_(capacity) {
  live_.reserve(capacity_);
}

bool ParticlePool::Emit(const Particle& particle) {
  if (live_.size() >= capacity_ || !(particle.lifetime > 0.0f)) {
    ++dropped_;
    return false;
  }
  live_.push_back(particle);
  return true;
}

void ParticlePool::Step(float dt) {
  if (dt <= 0.0f) return;
  for (std::size_t i = 0; i < live_.size();) {
    Particle& p = live_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // Order does not matter to the picture, so the last one fills the gap.
      p = live_.back();
      live_.pop_back();
      continue;
    }
    p.velocity.y -= p.gravity * dt;
    p.velocity *= std::exp(-p.drag * dt);
    p.position += p.velocity * dt;
    ++i;
  }
}

}  // namespace Ostrel::Platform
