// A minimal game scene for squad tests: the pools a squad draws from (soldiers under the squad
// node, bodies, effects, projectiles), a camera rig and a live run controller without a horde.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/asset_holder.h"
#include "foundation/game_types.h"
#include "foundation/pool_manager.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/prefs_store.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "run/game_manager.h"
#include "services/user_data.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv {

class SquadScene : public testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    Platform::Time::Reset();
    Platform::Input::Reset();
    Platform::Screen::SetSize(1080, 1920);
    UserData::ResetForTests();

    squad = scene.CreateNode("UserGroup");
    Platform::Node* rig = scene.CreateNode("CameraRig");
    camera = scene.CreateNode("Camera", rig)->AddComponent<Platform::Camera>();
    Platform::Node* pools = scene.CreateNode("Pools");
    auto* registry = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();

    Platform::Node* user = Template("User", pools);
    Platform::Node* muzzle = scene.CreateNode("ShootTF", user);
    muzzle->SetLocalPosition({0.0f, 1.0f, 0.5f});
    registry->poolObjects.push_back({squad, user, 0, true, false});
    for (const char* name :
         {"UserDead", "EnemyDeadA", "RestoreHealthFX", "StatBuffFX", "BulletBasic", "Grenade"})
      registry->poolObjects.push_back({pools, Template(name, pools), 0, true, false});

    scene.CreateNode("AssetHolder")->AddComponent<AssetHolder>();
    game = scene.CreateNode("GameManager")->AddComponent<GameManager>();
    Platform::SetCurrentScene(&scene);
    scene.Activate();  // the run controller wakes: Instance, save data, pools
  }

  void TearDown() override {
    Platform::SetCurrentScene(nullptr);
    UserData::ResetForTests();
    Platform::Prefs::Close();
  }

  // Takes soldiers from the pool until the released object comes back; returns the others.
  UserUnit* Reuse(UserUnit* released, StatBuffs* buffs) {
    std::vector<UserUnit*> others;
    UserUnit* u = UserUnit::Create(buffs);
    while (u != released) {
      others.push_back(u);
      u = UserUnit::Create(buffs);
    }
    for (UserUnit* o : others) o->Retire();
    return u;
  }

  // An inactive template whose child 0 carries a renderer.
  Platform::Node* Template(const std::string& name, Platform::Node* parent) {
    Platform::Node* t = scene.CreateNode(name, parent);
    scene.CreateNode("Body", t)->AddComponent<Platform::Renderer>();
    t->SetActive(false);
    return t;
  }

  Platform::Scene scene{"test"};
  Platform::Node* squad = nullptr;
  Platform::Camera* camera = nullptr;
  GameManager* game = nullptr;
};

}  // namespace Ostrel::Kv
