// The separation sum shared by all ordinary zombies: neighbours from the 3 x 3 cells around a
// member push it away, walls and box hit points included, which is how a wall holds the horde.
#pragma once

#include <glm/glm.hpp>

#include "horde/base_flock.h"
#include "horde/enemy_unit.h"
#include "horde/packed_cells.h"

namespace Ostrel::Kv {

class ISeperation;
class MainGroup;

class Flock : public BaseFlock {
 public:
  // A flock of no horde, for a zombie or a wall on its own: nothing pushes.
  Flock() { seperationForce = 15.0f; }
  // The flock of horde, reading its grid, cells.
  Flock(const MainGroup& horde, PackedCells& cells) : Flock() {
    horde_ = &horde;
    cells_ = &cells;
  }

  // The push on unit in the x-z plane (y is always 0), scaled by seperationForce, from the 3 x 3
  // grid cells around it; zero without a horde.
  glm::vec3 GetSeperation(const ISeperation& unit) const;
  // The same for a zombie, whose position and radius are read without virtual calls. Inline, as
  // every zombie asks every frame: it is defined in flock_choice.h, with the horde's grid.
  inline glm::vec3 GetSeperation(const EnemyUnit& unit) const;

  // Whether a crowd's pushes are summed eight entries at a time, where the processor can; either
  // way gives the same bits.
  static bool wideLanes;

 private:
  // Either GetSeperation; in flock_choice.h too.
  template <typename Member>
  glm::vec3 Of(const Member& unit) const;
  // The push on member, at pos and of that radius, leaving out its own entry if it has one;
  // four entries at a time.
  glm::vec3 Push(glm::vec3 pos, float radius, const ISeperation& member) const;
#if defined(__x86_64__)
  // The same for a member of a crowd on the ground, from the block of cells around it, which has
  // rows; eight entries at a time, with AVX2.
  glm::vec3 PushWide(const PackedCells::Block& block, glm::vec3 pos, float radius,
                     const ISeperation& member) const;
#endif

  const MainGroup* horde_ = nullptr;
  // Not const: a crowd member's own entry is set aside while its push is summed.
  PackedCells* cells_ = nullptr;
};

}  // namespace Ostrel::Kv
