// The run controller: the one scene script of the game scene that drives a run. It builds the
// squad and the horde, owns the flat lists of everything else that moves (projectiles, timed
// objects, gates, moving boxes, land mines), ticks all of them once per frame in a fixed order
// with the simulation delta (frame delta x 1.25), places the road events as the anchor advances,
// feeds the run HUD, decides win or loss and finally freezes the simulation.
//
// The subsystems below reach it as RunServices; the screens and the app through
// GameManager::Instance(). The current mode is the static Mode.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "contracts/run_services.h"
#include "foundation/constant.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {
class Node;
class Camera;
}  // namespace Ostrel::Platform

namespace Ostrel::Kv {

class UserGroup;
class MainGroup;
class UserInput;
class UserUnit;
class RunHud;
class BlockWall;
class Projectile;
class TimerObject;
class StaticBox;
class MovingBox;
class LandingMine;
class IDamageReceiver;
class RunState;

class GameManager : public Platform::Script, public RunServices {
 public:
  // Seconds between the decision and the freeze.
  static constexpr float kWinStopDelay = 2.5f;
  static constexpr float kLoseStopDelay = 1.0f;
  // The simulation runs this much faster than the platform clock.
  static constexpr float kSimulationSpeed = 1.25f;

  GameManager();
  // Clones copy the scene references only; the run state belongs to the live instance.
  GameManager(const GameManager& other);
  ~GameManager() override;

  static GameManager* Instance() { return instance_; }
  static inline GameMode Mode = GameMode::Normal;

  // Creation: frame-rate cap, Instance, save data, pools.
  void OnCreate() override;
  // Before the first tick: squad, horde, curEventZ, volumes, the first two gate pairs.
  void Start() override;
  // The frame tick.
  void Update() override;
  void OnDestroy() override;

  // ---- RunServices ----
  void AddProjectile(Projectile* projectile) override;
  void AddTimerObject(TimerObject* obj) override;
  void AddVFX(std::string_view vfxName, const glm::vec3& pos) override;
  void Shake() override;
  ISoldier* FindSoldier(const glm::vec3& pos) const override;
  ISoldier* SoldierTouching(const glm::vec3& pos) const override;
  // None while the nearest zombie is more than 3 units beyond the anchor; otherwise the nearest
  // zombie for an even seed, the farthest for an odd one (either may be none).
  IDamageReceiver* FindTargetForUser(int seed) const override;
  ISeperation* FirstHitInCell(const glm::vec3& pos, float reach) const override;
  void CollectUnits(const glm::vec3& pos, int size, std::vector<ISeperation*>& out) const override;
  void CollectSoldiers(const glm::vec3& pos, float radius,
                       std::vector<ISoldier*>& out) const override;
  std::optional<glm::vec3> SquadPos() const override;
  bool SquadPhasesWalls() const override;
  GameMode RunMode() const override { return Mode; }

  // Freezes the simulation `timer` seconds (platform clock) later.
  void StopGame(float timer = 1.0f);

  // ---- road events ----
  // Fires the event that the anchor has come to, at most one per tick.
  void GenerateObjects();
  // One gate pair of different kinds drawn from the freshly shuffled gate table, at z = pZ.
  void CreateObjects(float pZ);
  // The left gate stands at x = 5.5, the right at x = -5.5; the two are linked.
  void AddStaticBoxPair(float z, BuffType leftType, BuffType rightType, int leftValue = 1,
                        int rightValue = 1);
  StaticBox* AddStaticBox(const glm::vec3& pos, BuffType type, int value = 1);
  void AddMovingBox(const glm::vec3& pos, int hp);
  void AddObstacleWall(const glm::vec3& pos);
  void AddLandingMines(float posZ) override;
  void AddLandingMine(const glm::vec3& pos);

  static void Describe(Platform::FieldList<GameManager>& f);

  // Scene references.
  Platform::Camera* worldcam = nullptr;
  Platform::Node* anchorTF = nullptr;
  Platform::Node* userGroupTF = nullptr;
  UserInput* input = nullptr;
  RunHud* view = nullptr;
  BlockWall* startWall = nullptr;

  // ---- the run, read-only: for the autopilot, the run report and tests ----
  const std::vector<Projectile*>& Projectiles() const { return projectiles; }
  const std::vector<TimerObject*>& TimerObjects() const { return timerObjects; }
  const std::vector<StaticBox*>& StaticBoxes() const { return staticBoxes; }
  const std::vector<MovingBox*>& MovingBoxes() const { return movingBoxes; }
  const std::vector<LandingMine*>& LandingMines() const { return landingMines; }
  // The squad and the horde; none before Start.
  UserGroup* Squad() const override { return userGroup.get(); }
  MainGroup* Horde() const override { return mainGroup.get(); }
  float AnchorZ() const { return anchorZ; }
  // The squad has passed the start wall.
  bool IsReady() const { return isReady; }
  // The run is decided (won or lost).
  bool HasDone() const { return hasDone; }
  // The simulation is frozen for good.
  bool HasStopped() const { return hasStopped; }

  // A squad or horde built by hand, for a scene that starts no run of its own (tests).
  void SetSquad(std::unique_ptr<UserGroup> squad);
  void SetHorde(std::unique_ptr<MainGroup> horde);
  // Lets go of every moving object and both groups while their nodes still exist.
  void EndRun();
  // One pass of a sweep: moves (ages) each object, destroys the ones that are done.
  void UpdateProjectiles(float dt);
  void UpdateTimerObjects(float dt);

 private:
  void UpdateStaticBoxes(float dt);
  void UpdateMovingBoxes(float dt);
  void UpdateLandingMines(float dt);
  void UpdateLoading();
  void DecideResult();

  std::vector<Projectile*> projectiles;
  std::vector<TimerObject*> timerObjects;
  std::vector<StaticBox*> staticBoxes;
  std::vector<MovingBox*> movingBoxes;
  std::vector<LandingMine*> landingMines;

  // Made first, in OnCreate: the groups read it from their construction on.
  std::unique_ptr<RunState> run_;
  std::unique_ptr<MainGroup> mainGroup;
  std::unique_ptr<UserGroup> userGroup;

  float anchorZ = 0.0f;
  float lastShakeTime = 0.0f;
  int curEventZ = 0;
  bool isReady = false;
  bool hasDone = false;
  bool hasStopped = false;

  static inline GameManager* instance_ = nullptr;
};

}  // namespace Ostrel::Kv
