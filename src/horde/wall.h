// A wall is a row of grid points that the horde cannot walk through: every point is a
// separation neighbour of radius 1, so zombies pile up against it, and bullets stop at it. The
// points run one unit apart along the wall node's forward direction, as many as its z scale
// says (plus the one at its origin). The horde controller registers the points in the grid.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "contracts/i_seperation.h"
#include "platform/core/component.h"

namespace Ostrel::Kv {

class Flock;

class Wall : public Platform::Script {
 public:
  // One point of a wall.
  class Unit : public ISeperation {
   public:
    Unit(const glm::vec3& pos, Flock* flock) : flock(flock), sPos_(pos) {}

    glm::vec3 SPos() const override { return sPos_; }
    void SetSPos(const glm::vec3& value) { sPos_ = value; }
    float Radius() const override { return 1.0f; }
    float SeperationRadius() const override { return 1.0f; }
    bool IsAlive() const override { return isAlive_; }
    void SetIsAlive(bool value) { isAlive_ = value; }
    Kv::Area* GetArea() const override { return area_; }
    void SetArea(Kv::Area* area) override { area_ = area; }
    IDamageReceiver* AsDamageReceiver() override { return nullptr; }

    void Shift(float value) { sPos_.z += value; }

    Flock* flock = nullptr;

   private:
    glm::vec3 sPos_;
    Kv::Area* area_ = nullptr;
    bool isAlive_ = true;
  };

  // Lays out the points at the node's current pose and appends them to units.
  void Init(Flock* flock);

  float PosZ() const { return posZ_; }

  // The live points; they stay valid while the wall exists.
  std::vector<Unit*> units;

 protected:
  Wall() = default;
  // A clone is a wall of its own: it lays out its own points, made now for the length of the
  // wall it copies, so placing a pooled wall during a run allocates nothing.
  Wall(const Wall& other);

  // Marks every point dead and empties units; the grid drops them at its next rebuild.
  void BreakUnits();

  float posZ_ = 0.0f;

 private:
  // Every point this wall ever made; a wall placed again reuses them instead of allocating.
  std::vector<std::unique_ptr<Unit>> made_;
};

}  // namespace Ostrel::Kv
