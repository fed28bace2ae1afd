// A game scene cut down to what the horde controller touches: the zombie, boss and crowd
// templates (with the children they use by index), the soldier and effect pools, the crowd's
// start node, the anchor, and a live run controller whose horde and squad the tests build.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/i_seperation.h"
#include "foundation/game_session.h"
#include "foundation/run_state.h"
#include "horde/enemy_unit.h"
#include "platform/core/random.h"
#include "platform/render/animator.h"
#include "support/run_scene.h"

namespace Ostrel::Kv::Testing {

class HordeRunScene : public testing::Test, protected RunScene {
 protected:
  static constexpr float kCrowdStartZ = 30.0f;

  void SetUp() override {
    Platform::Random::Seed(7);
    GameManager::Mode = GameMode::Normal;
    GameSession::Current().Run().bonusHp = 1.0f;

    squadNode = scene.CreateNode("UserGroup");
    anchor = scene.CreateNode("Anchor");
    crowdStart = scene.CreateNode("FakeGroup");
    crowdStart->SetPosition({0.0f, 0.0f, kCrowdStartZ});

    Platform::Node* user = Pool(Template("User", 1), 0, squadNode);
    scene.CreateNode("ShootTF", user)->SetLocalPosition({0.0f, 1.0f, 0.5f});
    Pool(Template("EnemyNormal", 2));
    Pool(Template("EnemyF", 1));
    Platform::Node* rig = scene.CreateNode("Rig", Pool(Template("EnemyBoss", 0)));
    rig->AddComponent<Platform::Animator>();
    scene.CreateNode("Body", rig)->AddComponent<Platform::Renderer>();
    for (const char* name : {"UserDead", "EnemyDeadA", "EnemyDeadB", "RestoreHealthFX",
                             "StatBuffFX", "BulletBasic", "Grenade", "HPBar", "HPLost"})
      Pool(Template(name, 1));

    AddGame();
    GoLive();  // the run controller wakes: Instance, save data, pools
  }

  void TearDown() override { GameManager::Mode = GameMode::Normal; }

  // Builds the squad (one soldier at the squad node) and the horde around the anchor at anchorZ.
  MainGroup& BuildRun(float anchorZ) {
    anchor->SetPosition({0.0f, 0.0f, anchorZ});
    squadNode->SetPosition({0.0f, 0.0f, anchorZ});
    game->SetSquad(std::make_unique<UserGroup>(squadNode, nullptr, nullptr));
    game->SetHorde(std::make_unique<MainGroup>(nullptr, anchor));
    return *game->Horde();
  }

  // One horde update of dt simulation seconds in a new platform frame.
  void Tick(MainGroup& horde, float dt = 0.02f, int userCount = 1) {
    Platform::Time::BeginFrame(dt);
    horde.Update(dt, userCount);
  }

  Platform::Node* squadNode = nullptr;
  Platform::Node* anchor = nullptr;
  Platform::Node* crowdStart = nullptr;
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
  IDamageReceiver* AsDamageReceiver() override { return nullptr; }

  glm::vec3 pos;
  float seperation;
  bool alive;
  Kv::Area* area = nullptr;
};

}  // namespace Ostrel::Kv::Testing
