// A wall placed in the scene that never breaks. When it falls far behind on the horde's side
// the horde controller moves it 200 units forward, so a few scene walls keep recurring along an
// endless road.
#pragma once

#include "horde/wall.h"

namespace Ostrel::Kv {

class PermanentWall : public Wall {
 public:
  // Moves the node and every point by value along world z.
  void Shift(float value);
};

}  // namespace Ostrel::Kv
