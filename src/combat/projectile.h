// The common flight of the pooled projectiles that weapons launch and the run controller flies:
// a straight move at ground level (y = 0) until the range is used up. A projectile is the
// damage creator of its own hit. Bullet and Rocket add what happens on the way and at the end.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "contracts/i_damage_creator.h"
#include "foundation/slot_pool.h"

namespace Ostrel::Platform {
class Node;
}

namespace Ostrel::Kv {

class RunServices;

class Projectile : public IDamageCreator, public Pooled {
 public:
  // What a weapon fires. The ordinals are fixed.
  enum class Type : int { Bullet = 0, Rocket = 1, Grenade = 2 };

  Projectile() = default;
  Projectile(const Projectile&) = delete;
  Projectile& operator=(const Projectile&) = delete;

  // Takes a node from the pool keyName, places it at position (y = 0) facing dir (y = 0, not
  // renormalised) and draws the critical hit now: 0..99 below critRate.
  void Setup(std::string_view keyName, int damage, float critRate, const glm::vec3& position,
             const glm::vec3& dir, float spd, float dist);

  glm::vec3 Pos() override { return pos; }
  // Moves the node too.
  void SetPos(const glm::vec3& value);
  int Attack() override { return attack_; }
  bool IsCrit() override { return isCrit_; }
  bool IsExplosive() override { return isExplosive_; }
  // The flight is over; the run controller releases the projectile in its next sweep.
  bool HasDone() const { return hasDone_; }

  // run: the run flying the projectile (its sweep passes itself, so no lookup per projectile).
  virtual void Update(float dt, RunServices& run);
  // Returns the node to its pool; the kinds also return themselves to their typed pool.
  virtual void Destroy();

  float speed = 0.0f;
  glm::vec3 direction{0.0f};
  float totalDist = 0.0f;
  float maxDist = 0.0f;
  Platform::Node* transform = nullptr;
  glm::vec3 pos{0.0f};

 protected:
  bool isExplosive_ = false;
  int attack_ = 0;
  bool isCrit_ = false;
  bool hasDone_ = false;
};

}  // namespace Ostrel::Kv
