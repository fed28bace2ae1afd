#include "horde/packed_cells.h"

#include <algorithm>

#include "horde/i_seperation.h"

namespace Ostrel::Kv {

void PackedCells::Reserve(std::size_t members) {
  owner.reserve(members);
  for (std::vector<float>* column : {&x, &y, &z, &radius, &seperationRadius})
    column->reserve(members);
}

void PackedCells::Clear(std::size_t cells) {
  start.assign(cells + 1, 0);
  owner.clear();
  for (std::vector<float>* column : {&x, &y, &z, &radius, &seperationRadius}) column->clear();
}

void PackedCells::Write(int slot, const ISeperation& member) {
  const auto k = static_cast<std::size_t>(slot);
  const glm::vec3 p = member.SPos();
  x[k] = p.x;
  y[k] = p.y;
  z[k] = p.z;
  radius[k] = member.Radius();
  seperationRadius[k] = member.SeperationRadius();
}

}  // namespace Ostrel::Kv
