// A minimal game scene for the death and motion effects: corpse and icon pools whose templates
// carry a renderer on child 0, the asset registry with a simple arc curve, and a live run
// controller whose timed-object list receives the next stages. Tick() sweeps that list the way
// the run controller does.
#pragma once

#include <gtest/gtest.h>

#include "support/run_scene.h"

namespace Ostrel::Kv {

class EffectsScene : public testing::Test, protected Testing::RunScene {
 protected:
  EffectsScene() : RunScene("test") {}

  void SetUp() override {
    for (const char* name : {"EnemyDeadA", "UserDead", "BuffUser"}) Pool(Template(name, 1));
    AddAssets();
    // Rises from 0 to 1 at half time and is back at 0 at the end.
    assets->enemyDeadFloatCurve = Platform::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    AddGame();
    GoLive();
  }

  // One tick of the run controller's timed-object sweep.
  void Tick(float dt) { game->UpdateTimerObjects(dt); }
};

}  // namespace Ostrel::Kv
