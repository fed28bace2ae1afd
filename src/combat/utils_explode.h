// Area damage of blasts, on the zombie side (grid members) and on the soldier side. Every
// target in range takes the creator's full attack; there is no fall-off with distance.
#pragma once

#include "contracts/i_damage_creator.h"

namespace Ostrel::Kv::Utils {

// Live grid members of the 5 x 5 cells around creator.Pos() closer than radius horizontally.
// Members outside that block are never hit, whatever the radius.
void ExplodeEnemies(IDamageCreator* creator, float radius);
// Soldiers closer than radius horizontally, each thrown away from the blast.
void ExplodeUsers(IDamageCreator* creator, float radius);

}  // namespace Ostrel::Kv::Utils
