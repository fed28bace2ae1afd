// The player's squad: soldiers in a rectangular formation around one node that advances along
// the road by itself. It lays the formation out and re-forms it, steers sideways after the
// player's finger, moves itself and the camera rig forward, ticks its soldiers, applies the
// head-count gates and stat gates, carries the item effects and answers position queries.
// A plain object created and ticked by the run controller.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "foundation/constant.h"
#include "squad/rearranged_unit.h"
#include "squad/stat_buffs.h"

namespace Ostrel::Platform {
class Node;
class Camera;
class EventSystem;
}  // namespace Ostrel::Platform

namespace Ostrel::Kv {

class SupportWeapon;
class UserInput;
class UserUnit;

class UserGroup {
 public:
  // Builds the squad with one soldier. camera's node must sit under the camera rig.
  UserGroup(Platform::Node* groupTF, UserInput* userInput, Platform::Camera* camera);
  // Hands the soldier objects back for reuse; their nodes belong to the scene and are left alone.
  ~UserGroup();
  UserGroup(const UserGroup&) = delete;
  UserGroup& operator=(const UserGroup&) = delete;

  void Update(float dt);

  void Spawn(int amount = 1);
  // Kills the last value soldiers; they leave the list in the next Update.
  void Remove(int value);
  // Gate effect of a head-count or stat gate; summon gates are the run controller's.
  void AddBuff(BuffType type, int value);

  void ThrowGrenade();
  void UseHealthKit();
  bool CanUseHealthKit() const;
  void PhaseWall();
  void WalkMine();

  void RearrangeUnits();

  // The soldier in the formation cell nearest to pos (may have died this frame); null if none.
  UserUnit* FindNearstUnit(const glm::vec3& pos) const;
  // The first soldier in list order closer than 0.8 to pos; null if none.
  UserUnit* FindUnit(const glm::vec3& pos) const;
  void SetReady() { isReady = true; }

  int Total() const { return static_cast<int>(units.size()); }
  bool HasWallPhasing() const { return wallPhasingTimer > 0.0f; }
  bool HasMineWalker() const { return mineWalkerTimer > 0.0f; }
  const glm::vec3& Pos() const { return pos_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  float MoveDist() const { return moveDist_; }
  Kv::StatBuffs& StatBuffs() { return statBuffs_; }
  // What the stat buffs publish; the HUD listens.
  Kv::BuffEvents& BuffEvents() { return buffEvents_; }

  float unitSpace = 1.5f;
  bool isReady = false;
  Platform::Node* userGroupTF = nullptr;
  std::vector<RearrangedUnit> rearrangedUnits;
  float rearrangeTimer = 0.0f;
  UserInput* input = nullptr;
  Platform::Node* camTF = nullptr;
  Platform::Camera* worldCam = nullptr;
  std::unique_ptr<SupportWeapon> supportWeapon;
  int gWidth = 0;
  int gHeight = 0;
  std::vector<UserUnit*> units;  // formation order, ascending id
  float wallPhasingTimer = 0.0f;
  float mineWalkerTimer = 0.0f;
  Platform::EventSystem* currentEventSystem = nullptr;

 private:
  void SweepUnits(float dt);
  void HandOverSlot(int deadId, int& skip);
  void Steer(float dt);
  bool HasSteeringTouch() const;

  float width_;
  float height_ = 0.0f;
  glm::vec3 pos_{0.0f};
  float moveDist_ = 0.0f;
  Kv::BuffEvents buffEvents_;  // before the buffs, which keep its address
  Kv::StatBuffs statBuffs_;
};

}  // namespace Ostrel::Kv
