/*
 * Runs the block wall's own update, then kills at most one living soldier per wall point, as each
 * point asks for a single touching soldier.
 */
#include "horde/obstacle_wall.h"

#include "contracts/i_soldier.h"
#include "contracts/run_services.h"

namespace Ostrel::Kv {

void ObstacleWall::MUpdate(float dt, float enemyWaveZ) {
  BlockWall::MUpdate(dt, enemyWaveZ);
  const RunServices* run = RunServices::Current();
  if (!run || run->SquadPhasesWalls()) return;
  for (const Unit* point : units) {
    ISoldier* soldier = run->SoldierTouching(point->SPos());
    if (soldier && soldier->IsAlive()) soldier->GetKilled();
  }
}

}  // namespace Ostrel::Kv
