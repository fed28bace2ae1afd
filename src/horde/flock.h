// The separation sum shared by all ordinary zombies: neighbours from the 3 x 3 cells around a
// member push it away, walls and box hit points included, which is how a wall holds the horde.
#pragma once

#include <glm/glm.hpp>

#include "horde/base_flock.h"

namespace Ostrel::Kv {

class EnemyUnit;
class ISeperation;
class MainGroup;

class Flock : public BaseFlock {
 public:
  // A flock of no horde, for a zombie or a wall on its own: nothing pushes.
  Flock() { seperationForce = 15.0f; }
  // The flock of horde, reading its grid.
  explicit Flock(const MainGroup& horde) : Flock() { horde_ = &horde; }

  // The push on unit in the x-z plane (y is always 0), scaled by seperationForce, from the 3 x 3
  // grid cells around it; zero without a horde.
  glm::vec3 GetSeperation(const ISeperation& unit) const;
  // The same for a zombie, whose position and radius are read without virtual calls.
  glm::vec3 GetSeperation(const EnemyUnit& unit) const;

 private:
  template <typename Member>
  glm::vec3 Of(const Member& unit) const;
  // The push on a member at pos of that radius whose own entry is self (-1: none).
  glm::vec3 Push(const glm::vec3& pos, float radius, int self) const;

  const MainGroup* horde_ = nullptr;
};

}  // namespace Ostrel::Kv
