// Anything a damage creator can hit: zombies and the hit boxes of moving boxes. Soldiers are
// not receivers; they take damage through their own GetDamage(value, dir).
#pragma once

#include <glm/glm.hpp>

#include "contracts/i_damage_creator.h"

namespace Ostrel::Kv {

class IDamageReceiver {
 public:
  virtual ~IDamageReceiver() = default;

  virtual glm::vec3 Pos() = 0;
  // Applies one hit from source; must not query the area grid (callers are walking its result).
  virtual void GetDamage(IDamageCreator* source) = 0;
};

}  // namespace Ostrel::Kv
