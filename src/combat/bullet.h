// A straight shot that hits the first live grid member of the cell under it: a receiver takes
// the hit, and any member (a wall point too) stops it with a small impact effect.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "combat/projectile.h"

namespace Ostrel::Kv {

class Bullet : public Projectile {
 public:
  static constexpr const char* kPoolName = "Bullet";
  static constexpr float kSpeed = 15.0f;
  static constexpr float kRange = 15.0f;
  static constexpr float kReach = 0.7f;  // of a member's radius: closer is a hit

  // Factory of the bullet pool.
  static std::unique_ptr<Bullet> Create();

  void Setup(std::string_view keyName, int damage, float critRate, const glm::vec3& position,
             const glm::vec3& dir);

  void Update(float dt, RunServices& run) override;
  void Destroy() override;
};

}  // namespace Ostrel::Kv
