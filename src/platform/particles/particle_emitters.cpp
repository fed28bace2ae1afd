/*
 * Compares how many particles an effect is due with how many its play has already emitted, and
 * adds the difference to the pool. Two cursor lists sorted by play id carry this between frames:
 * the previous one supplies counts and positions, the new one supplies shifts to Follow. Update
 * depends on its order: old particles step, cursors are rebuilt and sorted, followers shift, then
 * new particles are added, neither aged nor moved until the next frame.
 */
#include "platform/particles/particle_emitters.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/libm.h"
#include "platform/core/node.h"

namespace Ostrel::Platform {
namespace {

constexpr std::int32_t kSeed = 0x7e11a;

const auto kByPlay = [](const auto& a, const auto& b) { return a.playId < b.playId; };

float Between(RandomGenerator& random, glm::vec2 range) {
  return range.x + (range.y - range.x) * static_cast<float>(random.NextDouble());
}

// A direction within spread degrees of axis, even over the cap of the sphere.
glm::vec3 InCone(RandomGenerator& random, const glm::vec3& axis, float spread) {
  const float maxAngle = glm::radians(std::clamp(spread, 0.0f, 180.0f));
  // Drawing the cosine evenly gives equal areas of the cap equal chances, where an even angle
  // would crowd the axis. At 180 degrees it spans -1 to 1, the whole sphere. The axis must have
  // unit length.
  const float cosTheta =
      1.0f - static_cast<float>(random.NextDouble()) * (1.0f - Libm::Cos(maxAngle));
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = glm::two_pi<float>() * static_cast<float>(random.NextDouble());
  // The helper must not be parallel to the axis, or the cross product is zero and cannot be
  // normalized; a nearly vertical axis therefore uses x.
  const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
  const glm::vec3 v = glm::cross(axis, u);
  return axis * cosTheta + (u * Libm::Cos(phi) + v * Libm::Sin(phi)) * sinTheta;
}

glm::vec3 InBall(RandomGenerator& random, float radius) {
  if (radius <= 0.0f) return glm::vec3(0.0f);
  const glm::vec3 dir = InCone(random, glm::vec3(0, 1, 0), 180.0f);
  // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a draw of
  // 0.125 lands at half the radius.
  return dir * radius * Libm::Cbrt(static_cast<float>(random.NextDouble()));
}

}  // namespace

ParticleEmitters::ParticleEmitters(std::size_t capacity) : pool_(capacity), random_(kSeed) {}

void ParticleEmitters::Update(const std::vector<ParticleSystem*>& effects, float dt) {
  pool_.Step(dt);
  std::swap(previous_, cursors_);
  cursors_.clear();
  for (const ParticleSystem* effect : effects) {
    if (effect->PlayId() == 0) continue;
    Cursor now{effect->PlayId(), 0, effect->GetNode()->Position(), glm::vec3(0.0f), effect};
    const auto seen = std::lower_bound(previous_.begin(), previous_.end(), now, kByPlay);
    // A play with no cursor from last frame keeps a zero count and zero shift, so a replay emits
    // from its start.
    if (seen != previous_.end() && seen->playId == now.playId) {
      now.emitted = seen->emitted;
      now.shift = now.position - seen->position;
    }
    cursors_.push_back(now);
  }
  std::sort(cursors_.begin(), cursors_.end(), kByPlay);
  // Particles already out move with their node first, so this frame's new ones are not moved.
  Follow();
  for (Cursor& c : cursors_) {
    const int due = c.effect->EmissionCount();
    if (due > c.emitted) Emit(*c.effect, std::min(due - c.emitted, kMaxPerEffectFrame));
    // The count moves to due even when the emission was cut: 300 due from 0 emits 256 and records
    // 300, so the other 44 are not made up later. The max stops the count falling if due shrinks.
    c.emitted = std::max(c.emitted, due);
    c.effect = nullptr;
  }
}

void ParticleEmitters::Emit(const ParticleSystem& effect, int count) {
  const ParticleEmission& e = effect.Emission();
  const Node& node = *effect.GetNode();
  const glm::vec3 origin = node.TransformPoint(e.offset);
  const glm::vec3 scale = node.LossyScale();
  const float grow = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  const float axisLength = glm::length(e.direction);
  const glm::vec3 axis =
      axisLength > 1e-5f ? node.Rotation() * (e.direction / axisLength) : glm::vec3(0, 1, 0);

  Particle p;
  p.gravity = e.gravity * grow;
  p.drag = std::max(e.drag, 0.0f);
  p.additive = e.additive;
  p.sparkle = e.sparkle;
  p.followId = e.follow ? effect.PlayId() : 0;
  p.sizeKeys = static_cast<std::uint8_t>(std::min(e.sizeOverLife.size(), Particle::kKeys));
  std::copy_n(e.sizeOverLife.begin(), p.sizeKeys, p.sizeOverLife.begin());
  if (p.sizeKeys == 0) p.sizeKeys = 1;
  p.colorKeys = static_cast<std::uint8_t>(std::min(e.colorOverLife.size(), Particle::kKeys));
  for (std::size_t k = 0; k < p.colorKeys; ++k) {
    const Color& c = e.colorOverLife[k];
    p.colorOverLife[k] = glm::vec4(c.r, c.g, c.b, c.a);
  }
  if (p.colorKeys == 0) p.colorKeys = 1;

  for (int i = 0; i < count; ++i) {
    p.position = origin + InBall(random_, e.radius * grow);
    p.velocity = InCone(random_, axis, e.spread) * Between(random_, e.speed) * grow;
    p.lifetime = Between(random_, e.lifetime);
    p.size = Between(random_, e.size) * grow;
    if (!pool_.Emit(p)) return;
  }
}

void ParticleEmitters::Follow() {
  for (Particle& p : pool_.Live()) {
    if (p.followId == 0) continue;
    const Cursor key{p.followId};
    const auto c = std::lower_bound(cursors_.begin(), cursors_.end(), key, kByPlay);
    if (c != cursors_.end() && c->playId == p.followId) p.position += c->shift;
  }
}

}  // namespace Ostrel::Platform
