// A game scene cut down to what the horde controller touches: the zombie, boss and crowd
// templates (with the children they use by index), the soldier and effect pools, the crowd's
// start node, the anchor, and a live run controller whose horde and squad the tests build.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/game_types.h"
#include "foundation/pool_manager.h"
#include "horde/enemy_unit.h"
#include "horde/i_seperation.h"
#include "horde/main_group.h"
#include "platform/animator.h"
#include "platform/node.h"
#include "platform/prefs_store.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "run/game_manager.h"
#include "services/user_data.h"
#include "squad/user_group.h"

namespace Ostrel::Kv::Testing {

class HordeRunScene : public testing::Test {
 protected:
  static constexpr float kCrowdStartZ = 30.0f;

  void SetUp() override {
    RegisterGameTypes();
    Platform::Time::Reset();
    Platform::Random::Seed(7);
    UserData::ResetForTests();
    GameManager::Mode = GameMode::Normal;
    EnemyUnit::BonusHp = 1.0f;

    squadNode = scene.CreateNode("UserGroup");
    anchor = scene.CreateNode("Anchor");
    crowdStart = scene.CreateNode("FakeGroup");
    crowdStart->SetPosition({0.0f, 0.0f, kCrowdStartZ});
    pools = scene.CreateNode("Pools");
    registry = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();

    Platform::Node* user = Template("User", 1);
    scene.CreateNode("ShootTF", user)->SetLocalPosition({0.0f, 1.0f, 0.5f});
    registry->poolObjects.back().root = squadNode;
    Template("EnemyNormal", 2);
    Template("EnemyF", 1);
    Platform::Node* boss = Template("EnemyBoss", 0);
    Platform::Node* rig = scene.CreateNode("Rig", boss);
    rig->AddComponent<Platform::Animator>();
    scene.CreateNode("Body", rig)->AddComponent<Platform::Renderer>();
    for (const char* name : {"UserDead", "EnemyDeadA", "EnemyDeadB", "RestoreHealthFX",
                             "StatBuffFX", "BulletBasic", "Grenade", "HPBar", "HPLost"})
      Template(name, 1);

    game = scene.CreateNode("GameManager")->AddComponent<GameManager>();
    Platform::SetCurrentScene(&scene);
    scene.Activate();  // the run controller wakes: Instance, save data, pools
  }

  void TearDown() override {
    game->mainGroup.reset();
    game->userGroup.reset();
    Platform::SetCurrentScene(nullptr);
    GameManager::Mode = GameMode::Normal;
    UserData::ResetForTests();
    Platform::Prefs::Close();
  }

  // Builds the squad (one soldier at the squad node) and the horde around the anchor at anchorZ.
  MainGroup& BuildRun(float anchorZ) {
    anchor->SetPosition({0.0f, 0.0f, anchorZ});
    squadNode->SetPosition({0.0f, 0.0f, anchorZ});
    game->userGroup = std::make_unique<UserGroup>(squadNode, nullptr, nullptr, nullptr);
    game->mainGroup = std::make_unique<MainGroup>(nullptr, anchor);
    return *game->mainGroup;
  }

  // One horde update of dt simulation seconds in a new platform frame.
  void Tick(MainGroup& horde, float dt = 0.02f, int userCount = 1) {
    Platform::Time::BeginFrame(dt);
    horde.Update(dt, userCount);
  }

  // An inactive pooled template with `bodies` children that each carry a renderer.
  Platform::Node* Template(const std::string& name, int bodies) {
    Platform::Node* t = scene.CreateNode(name, pools);
    for (int i = 0; i < bodies; ++i)
      scene.CreateNode("Body" + std::to_string(i), t)->AddComponent<Platform::Renderer>();
    t->SetActive(false);
    registry->poolObjects.push_back({pools, t, 0, true, false});
    return t;
  }

  Platform::Scene scene{"game"};
  Platform::Node* squadNode = nullptr;
  Platform::Node* anchor = nullptr;
  Platform::Node* crowdStart = nullptr;
  Platform::Node* pools = nullptr;
  PoolManager* registry = nullptr;
  GameManager* game = nullptr;
};

// A grid member whose every property the test sets by hand.
struct TestMember : ISeperation {
  explicit TestMember(glm::vec3 p, float sr = 1.0f, bool alive = true)
      : pos(p), seperation(sr), alive(alive) {}
  glm::vec3 SPos() const override { return pos; }
  float Radius() const override { return 1.0f; }
  float SeperationRadius() const override { return seperation; }
  bool IsAlive() const override { return alive; }
  Kv::Area* GetArea() const override { return area; }
  void SetArea(Kv::Area* a) override { area = a; }

  glm::vec3 pos;
  float seperation;
  bool alive;
  Kv::Area* area = nullptr;
};

}  // namespace Ostrel::Kv::Testing
