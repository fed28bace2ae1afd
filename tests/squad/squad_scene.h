// A minimal game scene for squad tests: the pools a squad draws from (soldiers under the squad
// node, bodies, effects, projectiles), a camera rig and a live run controller without a horde.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "squad/user_unit.h"
#include "support/run_scene.h"

namespace Ostrel::Kv {

class SquadScene : public testing::Test, protected Testing::RunScene {
 protected:
  SquadScene() : RunScene("test") {}

  void SetUp() override {
    squad = scene.CreateNode("UserGroup");
    AddCameraRig();
    Platform::Node* user = Pool(Template("User", 1), 0, squad);
    scene.CreateNode("ShootTF", user)->SetLocalPosition({0.0f, 1.0f, 0.5f});
    for (const char* name :
         {"UserDead", "EnemyDeadA", "RestoreHealthFX", "StatBuffFX", "BulletBasic", "Grenade"})
      Pool(Template(name, 1));
    AddAssets();
    AddGame();
    GoLive();  // the run controller wakes: Instance, save data, pools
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

  Platform::Node* squad = nullptr;
};

}  // namespace Ostrel::Kv
