// A soldier as the rest of the game sees it: something to find, hurt or kill. Zombies, blasts
// and walls reach the squad's soldiers through this, never through the squad itself.
#pragma once

#include <glm/glm.hpp>

#include "foundation/handle.h"

namespace Ostrel::Kv {

class ISoldier : public Recyclable {
 public:
  virtual glm::vec3 Pos() const = 0;
  virtual bool IsAlive() const = 0;
  // Loses value hit points; at 0 or below dies and leaves a body thrown along dir (lying for a
  // zero dir). No alive test: hitting a dead soldier makes another body.
  virtual void GetDamage(int value, const glm::vec3& dir) = 0;
  virtual void GetKilled() = 0;

 protected:
  ~ISoldier() = default;
};

}  // namespace Ostrel::Kv
