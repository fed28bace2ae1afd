// One square cell of the horde's grid, 2 units on a side in the x-z plane. Cells live as long as
// the run; their members sit packed in the grid's PackedCells, cell after cell.
#pragma once

#include <glm/glm.hpp>

namespace Ostrel::Kv {

class Area {
 public:
  static constexpr float Size = 2.0f;

  Area(const glm::vec3& pos, int w, int h) : pos(pos), w(w), h(h) {}

  glm::vec3 pos;  // (2w, 0, 2h) in grid space
  int w;          // column, 0 at the -x edge of the road
  int h;          // row, 0 at the anchor end, growing towards +z
};

}  // namespace Ostrel::Kv
