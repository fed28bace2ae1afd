/*
 * Deals blast damage around the creator's position by asking a spatial query for candidates and
 * damaging them one by one. Enemies receive the creator itself, while users receive its attack
 * value and a direction away from the blast.
 */
#include "combat/utils_explode.h"

#include "contracts/i_damage_receiver.h"
#include "contracts/i_seperation.h"
#include "contracts/i_soldier.h"
#include "contracts/target_queries.h"
#include "platform/core/math.h"

namespace Ostrel::Kv::Utils {

namespace {
// 2-unit cells: two cells each way reach at least 4 units.
constexpr int kBlastCells = 2;
}  // namespace

void ExplodeEnemies(IDamageCreator* creator, float radius) {
  const glm::vec3 p = creator->Pos();
  for (ISeperation* member : LoopThroughUnits(p, kBlastCells)) {
    if (!member->IsAlive()) continue;
    const glm::vec3 s = member->SPos();
    const float dx = s.x - p.x;
    const float dz = s.z - p.z;
    // Squared distances avoid a root, and the edge is exclusive: at radius 3, a member with dx = 3
    // and dz = 0 gives 9 >= 9 and is spared.
    if (dx * dx + dz * dz >= radius * radius) continue;
    if (IDamageReceiver* receiver = member->AsDamageReceiver()) receiver->GetDamage(creator);
  }
}

void ExplodeUsers(IDamageCreator* creator, float radius) {
  const glm::vec3 p = creator->Pos();
  const int attack = creator->Attack();
  for (ISoldier* user : LoopThroughUsers(p, radius))
    user->GetDamage(attack, Platform::Math::Normalize(user->Pos() - p));
}

}  // namespace Ostrel::Kv::Utils
