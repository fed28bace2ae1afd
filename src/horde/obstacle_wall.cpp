#include "horde/obstacle_wall.h"

#include "run/game_manager.h"
#include "squad/user_group.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv {

void ObstacleWall::MUpdate(float dt, float enemyWaveZ) {
  BlockWall::MUpdate(dt, enemyWaveZ);
  GameManager* run = GameManager::Instance();
  if (!run || !run->Squad()) return;
  UserGroup& squad = *run->Squad();
  if (squad.HasWallPhasing()) return;
  for (const Unit* point : units) {
    UserUnit* soldier = squad.FindUnit(point->SPos());
    if (soldier && soldier->IsAlive()) soldier->GetKilled();
  }
}

}  // namespace Ostrel::Kv
