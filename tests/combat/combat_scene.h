// A game scene cut down to what combat touches: the projectile, effect, turret, debris and trap
// templates, the tuned assets, a run controller that is awake but not ticking (so no squad or
// road events), and the horde's grid with hand-placed members. Tests drive frames with Frame()
// and place members with Place().
#pragma once

#include <vector>

#include "combat/projectile.h"
#include "contracts/i_damage_receiver.h"
#include "contracts/i_seperation.h"
#include "horde/area.h"
#include "support/run_scene.h"

namespace Ostrel::Kv::Testing {

// A zombie stand-in: a grid member that records every hit it takes and can die of one.
class FakeZombie : public ISeperation, public IDamageReceiver {
 public:
  explicit FakeZombie(glm::vec3 p, float radius = 1.0f) : pos(p), radius(radius) {}

  glm::vec3 SPos() const override { return pos; }
  float Radius() const override { return radius; }
  float SeperationRadius() const override { return 1.0f; }
  bool IsAlive() const override { return alive; }
  Area* GetArea() const override { return area; }
  void SetArea(Area* a) override { area = a; }
  IDamageReceiver* AsDamageReceiver() override { return this; }
  glm::vec3 Pos() override { return pos; }
  void GetDamage(IDamageCreator* source) override {
    hits.push_back(source->Attack());
    hitFrom.push_back(source->Pos());
    if (diesOnHit) alive = false;
  }

  glm::vec3 pos;
  float radius;
  bool alive = true;
  bool diesOnHit = false;
  Area* area = nullptr;
  std::vector<int> hits;
  std::vector<glm::vec3> hitFrom;
};

// A wall point stand-in: a grid member that is no damage receiver.
class FakeWallPoint : public ISeperation {
 public:
  explicit FakeWallPoint(glm::vec3 p) : pos(p) {}
  glm::vec3 SPos() const override { return pos; }
  float Radius() const override { return 1.0f; }
  float SeperationRadius() const override { return 1.0f; }
  bool IsAlive() const override { return true; }
  Area* GetArea() const override { return nullptr; }
  void SetArea(Area*) override {}
  IDamageReceiver* AsDamageReceiver() override { return nullptr; }
  glm::vec3 pos;
};

class CombatScene : public RunScene {
 public:
  CombatScene() {
    assets = AddAssets();
    assets->rocketMovementCurve = Platform::AnimationCurve::Constant(0.5f);
    for (const char* name : {"BulletBasic", "ExplosionBasic", "ExplosionRocket"})
      AddTemplate(name, 0);
    // The horde's own templates, only so that its grid can be built.
    for (const char* name : {"EnemyNormal", "EnemyBoss", "EnemyF"})
      AddTemplate(name, 1)->GetChild(0)->AddComponent<Platform::Renderer>();
    for (const char* name : {"RocketBasic", "Grenade"}) AddTemplate(name, 1);
    scene.CreateNode("FakeGroup");
    anchor = scene.CreateNode("Anchor");
    AddCameraRig();
    AddGame();
    game->worldcam = camera;
    game->anchorTF = anchor;
  }

  // Wakes the scene (pools, run controller) and builds an empty grid; the run itself (squad,
  // horde ticks, road events) stays off.
  void Start() {
    GoLive();
    game->SetEnabled(false);
    BuildGrid(anchor);
  }

  // Flies every listed projectile once, and releases the finished ones first, as the run does.
  void FlyProjectiles(float dt) { game->UpdateProjectiles(dt); }

  Platform::Node* anchor = nullptr;
};

}  // namespace Ostrel::Kv::Testing
