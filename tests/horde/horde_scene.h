// A game scene cut down to what zombies and walls touch: a live run controller with a squad but
// no horde, the overlay (to read the numbers and bars shown), and the pool templates of
// soldiers, zombies, the boss, corpses, walls and overlay elements.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/i_damage_creator.h"
#include "foundation/asset_holder.h"
#include "foundation/game_types.h"
#include "foundation/pool_manager.h"
#include "horde/block_wall.h"
#include "horde/enemy_unit.h"
#include "overlay/hp_lost_ui.h"
#include "overlay/world_ui.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/prefs_store.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui_text.h"
#include "run/game_manager.h"
#include "services/user_data.h"
#include "squad/user_group.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv::Testing {

class HordeScene : public testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    Platform::Time::Reset();
    Platform::Input::Reset();
    Platform::Tweens::KillAll();
    Platform::Screen::SetSize(1080, 1920);
    UserData::ResetForTests();
    EnemyUnit::BonusHp = 1.0f;

    squadNode = scene.CreateNode("UserGroup");
    Platform::Node* rig = scene.CreateNode("CameraRig");
    camera = scene.CreateNode("Camera", rig)->AddComponent<Platform::Camera>();
    pools = scene.CreateNode("Pools");
    registry = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();

    Platform::Node* user = Template("User", 1);
    scene.CreateNode("ShootTF", user);
    registry->poolObjects.push_back({squadNode, user, 0, true, false});
    for (const char* name :
         {"UserDead", "EnemyDeadA", "EnemyDeadB", "RestoreHealthFX", "StatBuffFX", "BulletBasic"})
      Pooled(Template(name, 1));

    Platform::Node* normal = Template("EnemyNormal", 2);
    normal->GetChild(1)->SetActive(false);
    Pooled(normal);

    // The boss: its state machine on child 0 with a renderer, and one more renderer deeper down.
    Platform::Node* boss = Template("EnemyBoss", 1);
    boss->GetChild(0)->AddComponent<Platform::Animator>();
    scene.CreateNode("Arm", boss->GetChild(0))->AddComponent<Platform::Renderer>();
    Pooled(boss);

    Pooled(WallTemplate("BlockWall", 2));

    assets = scene.CreateNode("AssetHolder")->AddComponent<AssetHolder>();
    assets->worldUIFadeCurve = Platform::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    assets->enemyDeadFloatCurve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    BuildOverlay();
    game = scene.CreateNode("GameManager")->AddComponent<GameManager>();
    Platform::SetCurrentScene(&scene);
    scene.Activate();  // the run controller wakes: Instance, save data, pools
    game->userGroup = std::make_unique<UserGroup>(squadNode, nullptr, camera, nullptr);
  }

  void TearDown() override {
    Platform::Tweens::KillAll();
    Platform::SetCurrentScene(nullptr);
    EnemyUnit::BonusHp = 1.0f;
    UserData::ResetForTests();
    Platform::Prefs::Close();
  }

  // One platform frame for the tweens. Scene scripts are not run: the run controller has no
  // road here, and tests drive zombies and walls themselves.
  void Frame(float dt) {
    Platform::Time::BeginFrame(dt);
    Platform::Tweens::Tick(Platform::Time::DeltaTime());
  }

  UserGroup& Squad() { return *game->userGroup; }
  UserUnit* Soldier(int i = 0) { return Squad().units.at(static_cast<std::size_t>(i)); }
  // Takes every soldier out of the squad, as the squad's own sweep would after their deaths.
  void EmptySquad() {
    while (!Squad().units.empty()) {
      UserUnit* u = Squad().units.back();
      Squad().units.pop_back();
      u->Destroy();
    }
  }

  // The most recent floating number, or null.
  HpLostUI* LastNumber() const {
    const auto& elements = WorldUI::Instance()->elements;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
      if (auto* n = dynamic_cast<HpLostUI*>(*it)) return n;
    return nullptr;
  }
  int NumberCount() const {
    int count = 0;
    for (auto* e : WorldUI::Instance()->elements) count += dynamic_cast<HpLostUI*>(e) ? 1 : 0;
    return count;
  }

  // The run's timed objects of type T.
  template <class T>
  std::vector<T*> TimedOf() const {
    std::vector<T*> out;
    for (TimerObject* t : game->timerObjects)
      if (auto* x = dynamic_cast<T*>(t)) out.push_back(x);
    return out;
  }

  // An inactive template whose children each carry a renderer.
  Platform::Node* Template(const std::string& name, int bodies) {
    Platform::Node* t = scene.CreateNode(name, pools);
    for (int i = 0; i < bodies; ++i)
      scene.CreateNode("Body" + std::to_string(i), t)->AddComponent<Platform::Renderer>();
    t->SetActive(false);
    return t;
  }
  void Pooled(Platform::Node* t) { registry->poolObjects.push_back({pools, t, 0, true, false}); }

  // A breakable wall node: `pieces` renderers, each under a pivot of its own; 5 points along +x.
  Platform::Node* WallTemplate(const std::string& name, int pieces) {
    Platform::Node* wall = scene.CreateNode(name, pools);
    wall->SetLocalScale({1.0f, 1.0f, 4.0f});
    wall->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto* script = wall->AddComponent<BlockWall>();
    for (int i = 0; i < pieces; ++i) {
      Platform::Node* pivot = scene.CreateNode("Pivot" + std::to_string(i), wall);
      script->meshRenderers.push_back(
          scene.CreateNode("Piece", pivot)->AddComponent<Platform::Renderer>());
    }
    wall->SetActive(false);
    return wall;
  }

  Platform::Scene scene{"test"};
  Platform::Node* squadNode = nullptr;
  Platform::Node* pools = nullptr;
  Platform::Camera* camera = nullptr;
  PoolManager* registry = nullptr;
  AssetHolder* assets = nullptr;
  GameManager* game = nullptr;

 private:
  void BuildOverlay() {
    Platform::Node* canvas = scene.CreateNode("Canvas");
    Platform::Node* lostRoot = scene.CreateNode("HpLostRoot", canvas);
    Platform::Node* barRoot = scene.CreateNode("HpBarRoot", canvas);
    Platform::Node* lost = scene.CreateNode("HPLost", pools);
    scene.CreateNode("Value", lost)->AddComponent<Platform::Text>();
    lost->SetActive(false);
    Pooled(lost);
    Platform::Node* bar = scene.CreateNode("HPBar", pools);
    scene.CreateNode("HpValue", bar)->AddComponent<Platform::Text>();
    scene.CreateNode("Main", bar);
    scene.CreateNode("Extra", bar);
    bar->SetActive(false);
    Pooled(bar);
    auto* overlay = scene.CreateNode("WorldUI")->AddComponent<WorldUI>();
    overlay->hpLostRoot = lostRoot;
    overlay->hpBarRoot = barRoot;
    overlay->canvasRT = canvas;
  }
};

// A damage source with fixed values.
class FixedHit : public IDamageCreator {
 public:
  FixedHit(int attack, bool crit, bool explosive, glm::vec3 pos = glm::vec3(0.0f))
      : attack_(attack), crit_(crit), explosive_(explosive), pos_(pos) {}
  glm::vec3 Pos() override { return pos_; }
  int Attack() override { return attack_; }
  bool IsCrit() override { return crit_; }
  bool IsExplosive() override { return explosive_; }

 private:
  int attack_;
  bool crit_;
  bool explosive_;
  glm::vec3 pos_;
};

}  // namespace Ostrel::Kv::Testing
