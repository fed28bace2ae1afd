// The grid-member contract: anything the horde bumps into and anything on the zombie side that
// projectiles, blasts, spikes and mines can hit (zombies, wall points, box hit points). The grid
// sorts members by SPos once per frame and writes the cell and the packed entry it put each in.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Ostrel::Kv {

class Area;
class IDamageReceiver;

class ISeperation {
 public:
  virtual ~ISeperation() = default;

  // Simulation position; every grid lookup and distance test uses it.
  virtual glm::vec3 SPos() const = 0;
  // Body radius for hit tests.
  virtual float Radius() const = 0;
  // Personal-space radius for separation.
  virtual float SeperationRadius() const = 0;
  // A member reporting false leaves the registry at the next rebuild and is skipped by separation.
  virtual bool IsAlive() const = 0;
  // The cell of the last rebuild, or null when SPos lay outside the grid. Written by the rebuild
  // only; nothing reads it back for lookups.
  virtual Kv::Area* GetArea() const = 0;
  virtual void SetArea(Kv::Area* area) = 0;
  // The member as a damage receiver, or null for one hits stop at but do not hurt (wall points).
  // Every member says which it is, so hit tests need no cast through the type information.
  virtual IDamageReceiver* AsDamageReceiver() = 0;

  // Written by the grid only: the member's entry in the packed cells and the generation of the
  // filling that placed it there (PackedCells::SlotOf reads both). The generation also keeps a
  // member listed twice in one cell once.
  int gridSlot = -1;
  std::uint64_t gridGeneration = 0;
};

}  // namespace Ostrel::Kv
