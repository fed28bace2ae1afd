// A game scene cut down to what the road objects touch: the pool templates of gates, faces,
// boxes and mines (with the children the objects use by index), the pool registry, the tuned
// assets, and a run controller that is awake but not ticking, with a squad of one soldier and
// the horde's grid (cell (0, 0) centred at (-10, 0, -2)). Tests drive frames with Frame() and
// put grid members into cells with Place().
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/asset_holder.h"
#include "foundation/game_types.h"
#include "foundation/pool_manager.h"
#include "horde/area.h"
#include "horde/i_seperation.h"
#include "horde/main_group.h"
#include "platform/camera.h"
#include "platform/node.h"
#include "platform/prefs_store.h"
#include "platform/renderer.h"
#include "platform/routine_scheduler.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/text_label.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "run/game_manager.h"
#include "services/user_data.h"
#include "squad/user_group.h"

namespace Ostrel::Kv::Testing {

inline const Platform::Color kGoodColor{0.0f, 1.0f, 0.0f, 1.0f};
inline const Platform::Color kBadColor{1.0f, 0.0f, 0.0f, 1.0f};
inline const char* const kSummonFaceText = "summon face";

class RoadScene {
 public:
  RoadScene() {
    Platform::Time::Reset();
    Platform::Tweens::KillAll();
    UserData::ResetForTests();
    RegisterGameTypes();
    templates = scene.CreateNode("Templates");
    templates->SetActive(false);
    pools = scene.CreateNode("Pools");
    registry = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();
    assets = scene.CreateNode("Assets")->AddComponent<AssetHolder>();
    assets->goodBuffColor = kGoodColor;
    assets->badBuffColor = kBadColor;
    assets->rocketMovementCurve = Platform::AnimationCurve::Constant(0.0f);
    for (int i = 0; i < 4; ++i) {
      icons[i] = Platform::Sprites::Register({"RoadIcon" + std::to_string(i), 1, 1, {1, 2, 3, 4}});
      assets->buffStatIcons.push_back(icons[i]);
    }
    BuildGateTemplates();
    BuildBoxTemplates();
    AddTemplate("LandingMine")->GetChild(0)->AddComponent<Platform::Renderer>();
    AddTemplate("ExplosionRocket", 0);
    BuildRunTemplates();
    game = scene.CreateNode("GameManager")->AddComponent<GameManager>();
    game->worldcam = camera;
    game->anchorTF = anchor;
  }
  ~RoadScene() {
    game->mainGroup.reset();
    game->userGroup.reset();
    game->timerObjects.clear();
    Platform::Tweens::KillAll();
    Platform::SetCurrentScene(nullptr);
    UserData::ResetForTests();
    Platform::Prefs::Close();
  }

  // Wakes the scene (the run controller builds the pools), then builds the squad and the grid
  // by hand; the run itself (ticks, road events) stays off.
  void Start() {
    Platform::SetCurrentScene(&scene);
    scene.Activate();
    game->SetEnabled(false);
    game->mainGroup = std::make_unique<MainGroup>(camera, anchor);
    game->mainGroup->units.clear();  // the initial horde stays out of the road tests
    game->mainGroup->areaOffset = {(1.0f - Constant::ROAD_WIDTH) * 0.5f, 0.0f, -2.0f};
    game->userGroup = std::make_unique<UserGroup>(squad, nullptr, camera, nullptr);
  }

  // Puts a member into the cell under its position, as a grid rebuild would.
  void Place(ISeperation* member) {
    Area* area = game->mainGroup->GetArea(member->SPos());
    ASSERT_NE(area, nullptr) << "member outside the grid";
    area->Add(member);
  }

  // The run controller's timed-object sweep.
  void SweepTimerObjects(float dt) {
    auto& list = game->timerObjects;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
      TimerObject* o = list[static_cast<std::size_t>(i)];
      if (o->HasDone()) {
        list.erase(list.begin() + i);
        o->Destroy();
      } else {
        o->Update(dt);
      }
    }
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

  Platform::Scene scene{"game"};
  Platform::Node* templates = nullptr;
  Platform::Node* squad = nullptr;
  Platform::Node* anchor = nullptr;
  Platform::Camera* camera = nullptr;
  GameManager* game = nullptr;
  Platform::Node* pools = nullptr;
  PoolManager* registry = nullptr;
  AssetHolder* assets = nullptr;
  const Platform::Sprite* icons[4] = {};

 private:
  // What the squad, the horde and their effects draw from.
  void BuildRunTemplates() {
    squad = scene.CreateNode("UserGroup");
    anchor = scene.CreateNode("Anchor");
    camera =
        scene.CreateNode("Camera", scene.CreateNode("CameraRig"))->AddComponent<Platform::Camera>();
    scene.CreateNode("FakeGroup");
    Platform::Node* user = scene.CreateNode("User", templates);
    scene.CreateNode("Body", user)->AddComponent<Platform::Renderer>();
    scene.CreateNode("ShootTF", user)->SetLocalPosition({0.0f, 1.0f, 0.5f});
    registry->poolObjects.push_back({squad, user, 0, true, false});
    for (const char* name : {"UserDead", "EnemyDeadA", "RestoreHealthFX", "StatBuffFX",
                             "BulletBasic", "Grenade", "EnemyNormal", "EnemyBoss", "EnemyF"})
      AddTemplate(name)->GetChild(0)->AddComponent<Platform::Renderer>();
  }

  void BuildGateTemplates() {
    Platform::Node* gate = AddTemplate("StaticBox", 5);
    gate->GetChild(0)->SetLocalScale({11.0f, 1.0f, 2.0f});  // 5.5 x 1 half extents
    gate->GetChild(2)->AddComponent<Platform::SpriteRenderer>();
    for (int i : {3, 4})
      scene.CreateNode("Mesh", gate->GetChild(i))->AddComponent<Platform::Renderer>();

    AddTemplate("BuffMathText", 0)->AddComponent<Platform::TextLabel>();
    Platform::Node* stat = AddTemplate("BuffStat", 2);
    stat->GetChild(0)->AddComponent<Platform::SpriteRenderer>();
    stat->GetChild(1)->AddComponent<Platform::TextLabel>();
    for (const char* face : {"BuffTurret", "BuffSpike", "BuffWall", "BuffMine"}) {
      Platform::Node* t = AddTemplate(face, 2);
      t->AddComponent<Platform::TextLabel>()->SetText(kSummonFaceText);
      t->GetChild(0)->AddComponent<Platform::SpriteRenderer>();
      t->GetChild(1)->AddComponent<Platform::TextLabel>()->SetText(kSummonFaceText);
    }
  }

  void BuildBoxTemplates() {
    Platform::Node* box = AddTemplate("MovingBox", 2);
    box->GetChild(0)->SetLocalScale({3.0f, 1.0f, 1.0f});
    scene.CreateNode("Mesh", box->GetChild(1))->AddComponent<Platform::Renderer>();
    AddTemplate("BoxHP", 1)->GetChild(0)->AddComponent<Platform::TextLabel>();
    AddTemplate("BuffUser", 0);
  }
};

}  // namespace Ostrel::Kv::Testing
