/*
 * Gathers horde or squad units around a position into a list that is returned by reference. Each
 * call clears its list first, so copy a result that must outlast the next call; without a run the
 * list is empty.
 */
#include "horde/utils_units.h"

#include "horde/main_group.h"
#include "run/game_manager.h"
#include "squad/user_group.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv::Utils {

const std::vector<ISeperation*>& LoopThroughUnits(const glm::vec3& pos, int size) {
  units.clear();
  const GameManager* run = GameManager::Instance();
  if (run && run->Horde()) run->Horde()->CollectUnits(pos, size, units);
  return units;
}

const std::vector<UserUnit*>& LoopThroughUsers(const glm::vec3& pos, float radius) {
  users.clear();
  const GameManager* run = GameManager::Instance();
  if (!run || !run->Squad()) return users;
  const float limit = radius * radius;
  for (UserUnit* user : run->Squad()->units) {
    // Height is ignored, and a user exactly at radius is left out.
    glm::vec3 d = user->Pos() - pos;
    d.y = 0.0f;
    if (glm::dot(d, d) < limit) users.push_back(user);
  }
  return users;
}

}  // namespace Ostrel::Kv::Utils
