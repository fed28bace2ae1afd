// A breakable wall dropped on the road in front of the squad: besides holding the horde back it
// kills every soldier that touches one of its points, unless the squad is phasing through walls.
#pragma once

#include "horde/block_wall.h"

namespace Ostrel::Kv {

class ObstacleWall : public BlockWall {
 public:
  void MUpdate(float dt, float enemyWaveZ) override;
};

}  // namespace Ostrel::Kv
