// A game scene cut down to what combat touches: the projectile, effect, turret, debris and trap
// templates, the pool registry, the tuned assets, a run controller that is awake but not ticking
// (so no squad or road events), and the horde's grid with hand-placed members. Tests drive
// frames with Frame() and place members with Place().
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/i_damage_receiver.h"
#include "combat/projectile.h"
#include "foundation/asset_holder.h"
#include "foundation/game_types.h"
#include "foundation/pool_manager.h"
#include "horde/area.h"
#include "horde/i_seperation.h"
#include "horde/main_group.h"
#include "platform/camera.h"
#include "platform/node.h"
#include "platform/renderer.h"
#include "platform/routine_scheduler.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "run/game_manager.h"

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
  glm::vec3 pos;
};

class CombatScene {
 public:
  CombatScene() {
    RegisterGameTypes();
    Platform::Time::Reset();
    Platform::Tweens::KillAll();
    templates = scene.CreateNode("Templates");
    templates->SetActive(false);
    pools = scene.CreateNode("Pools");
    registry = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();
    assets = scene.CreateNode("Assets")->AddComponent<AssetHolder>();
    assets->rocketMovementCurve = Platform::AnimationCurve::Constant(0.5f);
    for (const char* name : {"BulletBasic", "ExplosionBasic", "ExplosionRocket"})
      AddTemplate(name, 0);
    // The horde's own templates, only so that its grid can be built.
    for (const char* name : {"EnemyNormal", "EnemyBoss", "EnemyF"})
      AddTemplate(name, 1)->GetChild(0)->AddComponent<Platform::Renderer>();
    for (const char* name : {"RocketBasic", "Grenade"}) AddTemplate(name, 1);
    scene.CreateNode("FakeGroup");
    anchor = scene.CreateNode("Anchor");
    camera = scene.CreateNode("CamRig")->AddComponent<Platform::Camera>();
    Platform::Node* gmNode = scene.CreateNode("GameManager");
    game = gmNode->AddComponent<GameManager>();
    game->worldcam = camera;
    game->anchorTF = anchor;
  }
  ~CombatScene() {
    if (game) {
      game->mainGroup.reset();
      game->projectiles.clear();
    }
    Platform::Tweens::KillAll();
    Platform::SetCurrentScene(nullptr);
  }

  // Wakes the scene (pools, run controller) and builds an empty grid whose cell (0, 0) is
  // centred at (-10, 0, -2), as with the anchor at z = 0.
  void Start() {
    Platform::SetCurrentScene(&scene);
    scene.Activate();
    // Awake has run; the run itself (squad, horde ticks, road events) stays off.
    game->SetEnabled(false);
    game->mainGroup = std::make_unique<MainGroup>(camera, anchor);
    game->mainGroup->areaOffset = {(1.0f - Constant::ROAD_WIDTH) * 0.5f, 0.0f, -2.0f};
  }

  // Puts a member into the cell under its position, as a grid rebuild would.
  void Place(ISeperation* member) {
    Area* area = game->mainGroup->GetArea(member->SPos());
    ASSERT_NE(area, nullptr) << "member outside the grid";
    area->Add(member);
  }

  // One platform frame of dt seconds: scripts, routines, tweens, deferred destruction.
  void Frame(float dt) {
    Platform::Time::BeginFrame(dt);
    scene.RunStarts();
    scene.RunUpdates();
    scene.Routines().Tick();
    Platform::Tweens::Tick(Platform::Time::DeltaTime());
    scene.FlushDestroyed();
  }

  // Flies every listed projectile once, and releases the finished ones first, as the run does.
  void FlyProjectiles(float dt) {
    auto& list = game->projectiles;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
      Projectile* p = list[static_cast<size_t>(i)];
      if (p->HasDone()) {
        list.erase(list.begin() + i);
        p->Destroy();
      } else {
        p->Update(dt);
      }
    }
  }

  // A template with `children` empty children, pooled under `pools`, one instance made ahead.
  Platform::Node* AddTemplate(const std::string& name, int children = 1) {
    Platform::Node* t = scene.CreateNode(name, templates);
    for (int i = 0; i < children; ++i) scene.CreateNode(name + "Part" + std::to_string(i), t);
    registry->poolObjects.push_back({pools, t, 1, true, false});
    return t;
  }

  std::size_t Waiting(const std::string& pool) const {
    return PoolManager::poolMonos.at(pool)->InactiveCount();
  }
  std::size_t Shown(const std::string& pool) const {
    return PoolManager::poolMonos.at(pool)->Actives().size();
  }

  Platform::Scene scene{"game"};
  Platform::Node* templates = nullptr;
  Platform::Node* pools = nullptr;
  Platform::Node* anchor = nullptr;
  Platform::Camera* camera = nullptr;
  PoolManager* registry = nullptr;
  AssetHolder* assets = nullptr;
  GameManager* game = nullptr;
};

}  // namespace Ostrel::Kv::Testing
