// What the subsystems ask of the run under way without knowing the run controller: it takes
// over what moves on its own (projectiles, timed objects, effects), shakes the camera, and
// answers the target queries. The run controller is the one implementation; it registers itself
// for its lifetime.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/constant.h"

namespace Ostrel::Kv {

class IDamageReceiver;
class ISeperation;
class ISoldier;
class MainGroup;
class Projectile;
class TimerObject;
class UserGroup;

class RunServices {
 public:
  // The run under way, or nullptr (no game scene, or its scene is being torn down).
  static RunServices* Current();
  // The run controller hands itself in when it is made, and nullptr when it goes.
  static void SetCurrent(RunServices* run);

  // Hand-over of new moving objects; the run owns them until its sweep destroys them.
  virtual void AddProjectile(Projectile* projectile) = 0;
  virtual void AddTimerObject(TimerObject* obj) = 0;
  // An effect from the effect pool, shown at pos for its default time.
  virtual void AddVFX(std::string_view vfxName, const glm::vec3& pos) = 0;
  // Two mines in two of the three lanes at posZ, chosen at random (a mine gate's effect).
  virtual void AddLandingMines(float posZ) = 0;
  // At most one shake per 0.05 s; a new shake replaces the running one.
  virtual void Shake() = 0;

  // The soldier in the squad's formation slot nearest pos; none without soldiers.
  virtual ISoldier* FindSoldier(const glm::vec3& pos) const = 0;
  // The first soldier within touching distance of pos, or none.
  virtual ISoldier* SoldierTouching(const glm::vec3& pos) const = 0;
  // What a soldier aims at (see the horde's GetTarget); none before the horde exists.
  virtual IDamageReceiver* FindTargetForUser(int seed) const = 0;
  // The first alive grid member in the cell under pos that is closer to pos than reach times its
  // radius, or none.
  virtual ISeperation* FirstHitInCell(const glm::vec3& pos, float reach) const = 0;
  // Appends the grid members the last rebuild placed around pos's cell (see MainGroup).
  virtual void CollectUnits(const glm::vec3& pos, int size,
                            std::vector<ISeperation*>& out) const = 0;
  // Appends the soldiers strictly closer than radius to pos in x and z, in squad order.
  virtual void CollectSoldiers(const glm::vec3& pos, float radius,
                               std::vector<ISoldier*>& out) const = 0;
  // Where the squad stands; none before it exists.
  virtual std::optional<glm::vec3> SquadPos() const = 0;
  // The squad passes through walls now; false without a squad.
  virtual bool SquadPhasesWalls() const = 0;
  // The mode this run plays.
  virtual GameMode RunMode() const = 0;

  // The groups themselves, for the road objects that act on them; none before Start.
  virtual UserGroup* Squad() const = 0;
  virtual MainGroup* Horde() const = 0;

 protected:
  ~RunServices() = default;
};

// Hands a timed effect to the run. Without a live run (the scene is going away, or a tool
// drives zombies on their own) the effect ends at once, so its pooled objects go straight back.
void HandToRun(TimerObject* obj);

}  // namespace Ostrel::Kv
