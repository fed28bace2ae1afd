// A minimal game scene for the death and motion effects: corpse and icon pools whose templates
// carry a renderer on child 0, the asset registry with a simple arc curve, and a live run
// controller whose timed-object list receives the next stages. Tick() sweeps that list the way
// the run controller does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/asset_holder.h"
#include "foundation/game_types.h"
#include "foundation/pool_manager.h"
#include "platform/prefs_store.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "run/game_manager.h"
#include "run/list_sweep.h"
#include "services/user_data.h"

namespace Ostrel::Kv {

class EffectsScene : public testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    Platform::Time::Reset();
    UserData::ResetForTests();
    Platform::Node* pools = scene.CreateNode("Pools");
    auto* registry = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();
    for (const char* name : {"EnemyDeadA", "UserDead", "BuffUser"})
      registry->poolObjects.push_back({pools, Template(name, pools), 0, true, false});
    assets = scene.CreateNode("AssetHolder")->AddComponent<AssetHolder>();
    // Rises from 0 to 1 at half time and is back at 0 at the end.
    assets->enemyDeadFloatCurve = Platform::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    game = scene.CreateNode("GameManager")->AddComponent<GameManager>();
    Platform::SetCurrentScene(&scene);
    scene.Activate();
  }

  void TearDown() override {
    Platform::SetCurrentScene(nullptr);
    UserData::ResetForTests();
    Platform::Prefs::Close();
  }

  Platform::Node* Template(const std::string& name, Platform::Node* parent) {
    Platform::Node* t = scene.CreateNode(name, parent);
    scene.CreateNode("Body", t)->AddComponent<Platform::Renderer>();
    t->SetActive(false);
    return t;
  }

  // One tick of the run controller's timed-object sweep.
  void Tick(float dt) {
    SweepFromLast(
        game->timerObjects, [](const TimerObject& t) { return t.HasDone(); },
        [dt](TimerObject& t) { t.Update(dt); });
  }

  Platform::Scene scene{"test"};
  AssetHolder* assets = nullptr;
  GameManager* game = nullptr;
};

}  // namespace Ostrel::Kv
