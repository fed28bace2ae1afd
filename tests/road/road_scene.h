// A game scene cut down to what the road objects touch: the pool templates of gates, faces,
// boxes and mines (with the children the objects use by index), the tuned assets, and a run
// controller that is awake but not ticking, with a squad of one soldier and the horde's grid
// (cell (0, 0) centred at (-10, 0, -2)). Tests drive frames with Frame() and put grid members
// into cells with Place().
#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/ui/sprite.h"
#include "squad/user_group.h"
#include "support/run_scene.h"

namespace Ostrel::Kv::Testing {

inline const Platform::Color kGoodColor{0.0f, 1.0f, 0.0f, 1.0f};
inline const Platform::Color kBadColor{1.0f, 0.0f, 0.0f, 1.0f};
inline const char* const kSummonFaceText = "summon face";

class RoadScene : public RunScene {
 public:
  RoadScene() {
    assets = AddAssets();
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
    AddGame();
    game->worldcam = camera;
    game->anchorTF = anchor;
  }

  // Wakes the scene (the run controller builds the pools), then builds the squad and the grid
  // by hand; the run itself (ticks, road events) stays off.
  void Start() {
    GoLive();
    game->SetEnabled(false);
    BuildGrid(anchor).units.clear();  // the initial horde stays out of the road tests
    game->SetSquad(std::make_unique<UserGroup>(squad, nullptr, camera));
  }

  // The run controller's timed-object sweep.
  void SweepTimerObjects(float dt) { game->UpdateTimerObjects(dt); }

  Platform::Node* squad = nullptr;
  Platform::Node* anchor = nullptr;
  const Platform::Sprite* icons[4] = {};

 private:
  // What the squad, the horde and their effects draw from.
  void BuildRunTemplates() {
    squad = scene.CreateNode("UserGroup");
    anchor = scene.CreateNode("Anchor");
    AddCameraRig();
    scene.CreateNode("FakeGroup");
    Platform::Node* user = scene.CreateNode("User", templates);
    scene.CreateNode("Body", user)->AddComponent<Platform::Renderer>();
    scene.CreateNode("ShootTF", user)->SetLocalPosition({0.0f, 1.0f, 0.5f});
    Pool(user, 0, squad);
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
