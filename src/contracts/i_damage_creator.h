// Anything whose hit carries an attack value: projectiles, land mines, the turret's final blast
// and the spike trap's strikes. The receiver reads it and decides how much health it loses.
#pragma once

#include <glm/glm.hpp>

namespace Ostrel::Kv {

class IDamageCreator {
 public:
  virtual ~IDamageCreator() = default;

  // Where the damage comes from.
  virtual glm::vec3 Pos() = 0;
  virtual int Attack() = 0;
  virtual bool IsCrit() = 0;
  // Zombies killed by an explosive hit are thrown.
  virtual bool IsExplosive() = 0;
};

}  // namespace Ostrel::Kv
