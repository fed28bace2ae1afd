// The separation sum shared by all ordinary zombies: neighbours from the 3 x 3 cells around a
// member push it away, walls and box hit points included, which is how a wall holds the horde.
#pragma once

#include <glm/glm.hpp>

#include "horde/base_flock.h"

namespace Ostrel::Kv {

class ISeperation;

class Flock : public BaseFlock {
 public:
  Flock() { seperationForce = 15.0f; }

  // The push on unit in the x-z plane (y is always 0), scaled by seperationForce, from the 3 x 3
  // grid cells around it; zero when no run is on.
  glm::vec3 GetSeperation(const ISeperation& unit) const;
};

}  // namespace Ostrel::Kv
