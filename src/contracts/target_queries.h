// Neighbourhood queries of the current run: grid members by cell block around a position, and
// soldiers by horizontal radius. Both fill one list kept by the session that the next call of
// the same query empties and refills, so a caller finishes its walk before anything on its path
// queries again.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace Ostrel::Kv {
class ISeperation;
class ISoldier;
}  // namespace Ostrel::Kv

namespace Ostrel::Kv::Utils {

// Every member the last grid rebuild placed in the (2 size + 1)^2 cells around the cell of pos,
// rows outer, columns inner: dead members, the caller itself and members listed under their old
// cell included. Empty when pos lies outside the grid or no run is on.
const std::vector<ISeperation*>& LoopThroughUnits(const glm::vec3& pos, int size = 1);

// Soldiers of the squad, in list order, strictly closer than radius to pos in x and z. No alive
// test. Empty when no run is on.
const std::vector<ISoldier*>& LoopThroughUsers(const glm::vec3& pos, float radius = 1.0f);

// Room for that many soldiers in LoopThroughUsers' list, so a squad of that size queries
// without allocating.
void ReserveUserQuery(std::size_t room);
// Room for that many members in LoopThroughUnits' list, likewise.
void ReserveUnitQuery(std::size_t room);

}  // namespace Ostrel::Kv::Utils
