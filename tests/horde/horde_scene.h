// A game scene cut down to what zombies and walls touch: a live run controller with a squad but
// no horde, the overlay (to read the numbers and bars shown), and the pool templates of
// soldiers, zombies, the boss, corpses, walls and overlay elements.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/i_damage_creator.h"
#include "foundation/game_session.h"
#include "foundation/run_state.h"
#include "horde/block_wall.h"
#include "horde/enemy_unit.h"
#include "overlay/hp_lost_ui.h"
#include "overlay/world_ui.h"
#include "platform/core/child_mover.h"
#include "platform/render/animator.h"
#include "platform/ui/ui_text.h"
#include "squad/user_unit.h"
#include "support/run_scene.h"

namespace Ostrel::Kv::Testing {

class HordeScene : public testing::Test, protected RunScene {
 protected:
  HordeScene() : RunScene("test") {}

  void SetUp() override {
    GameSession::Current().Run().bonusHp = 1.0f;

    squadNode = scene.CreateNode("UserGroup");
    AddCameraRig();

    Platform::Node* user = Pool(Template("User", 1), 0, squadNode);
    scene.CreateNode("ShootTF", user);
    for (const char* name :
         {"UserDead", "EnemyDeadA", "EnemyDeadB", "RestoreHealthFX", "StatBuffFX", "BulletBasic"})
      Pool(Template(name, 1));

    Platform::Node* normal = Template("EnemyNormal", 2);
    normal->GetChild(1)->SetActive(false);
    Pool(normal);

    // The boss: its state machine on child 0 with a renderer, and one more renderer deeper down.
    Platform::Node* boss = Template("EnemyBoss", 1);
    boss->GetChild(0)->AddComponent<Platform::Animator>();
    scene.CreateNode("Arm", boss->GetChild(0))->AddComponent<Platform::Renderer>();
    Pool(boss);

    Pool(WallTemplate("BlockWall", 2));

    AddAssets();
    assets->worldUIFadeCurve = Platform::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    assets->enemyDeadFloatCurve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    BuildOverlay();
    AddGame();
    GoLive();  // the run controller wakes: Instance, save data, pools
    game->SetSquad(std::make_unique<UserGroup>(squadNode, nullptr, camera));
  }

  void TearDown() override { GameSession::Current().Run().bonusHp = 1.0f; }

  // One platform frame for the tweens. Scene scripts are not run: the run controller has no
  // road here, and tests drive zombies and walls themselves.
  void Frame(float dt) {
    Platform::Time::BeginFrame(dt);
    Platform::Tweens::Tick(Platform::Time::DeltaTime());
  }

  // One update of a zombie on its own, its node moved the way the horde's sweep moves it.
  static void Step(EnemyUnit& e, float dt, float anchorZ, float speedBonus) {
    e.Update(dt, anchorZ, speedBonus, Platform::ChildMover(e.transform->Parent()));
  }

  UserGroup& Squad() { return *game->Squad(); }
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
    const auto& numbers = WorldUI::Instance()->numbers;
    return numbers.empty() ? nullptr : numbers.back();
  }
  int NumberCount() const { return static_cast<int>(WorldUI::Instance()->numbers.size()); }

  // The run's timed objects of type T.
  template <class T>
  std::vector<T*> TimedOf() const {
    std::vector<T*> out;
    for (TimerObject* t : game->TimerObjects())
      if (auto* x = dynamic_cast<T*>(t)) out.push_back(x);
    return out;
  }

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

  Platform::Node* squadNode = nullptr;

 private:
  void BuildOverlay() {
    Platform::Node* canvas = scene.CreateNode("Canvas");
    Platform::Node* lostRoot = scene.CreateNode("HpLostRoot", canvas);
    Platform::Node* barRoot = scene.CreateNode("HpBarRoot", canvas);
    Platform::Node* lost = Pool(Template("HPLost", 0));
    scene.CreateNode("Value", lost)->AddComponent<Platform::Text>();
    Platform::Node* bar = Pool(Template("HPBar", 0));
    scene.CreateNode("HpValue", bar)->AddComponent<Platform::Text>();
    scene.CreateNode("Main", bar);
    scene.CreateNode("Extra", bar);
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
