/*
 * Adds a member to a cell unless a linear scan finds it.
 */
#include "horde/area.h"

#include <algorithm>

namespace Ostrel::Kv {

void Area::Add(ISeperation* u) {
  if (std::find(units.begin(), units.end(), u) == units.end()) units.push_back(u);
}

}  // namespace Ostrel::Kv
