// The common ground of the game-scene test fixtures: a scene with the pool registry, builders for
// pooled templates, the camera rig, the tuned assets and the run controller, the horde's grid,
// and the full platform frame. Construction resets the process-wide state a scene test touches;
// destruction releases the run's groups while their nodes still exist and closes the save store.
// Area fixtures derive from it and add only the nodes their objects need.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "contracts/i_seperation.h"
#include "foundation/asset_holder.h"
#include "foundation/pool_manager.h"
#include "horde/area.h"
#include "horde/main_group.h"
#include "platform/core/node.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/store/prefs_store.h"
#include "run/game_manager.h"
#include "services/user_data.h"
#include "squad/user_group.h"

namespace Ostrel::Kv::Testing {

class RunScene {
 public:
  explicit RunScene(const char* sceneName = "game") : scene(sceneName) {
    RegisterGameTypes();
    Platform::Time::Reset();
    Platform::Input::Reset();
    Platform::Tweens::KillAll();
    Platform::Screen::SetSize(1080, 1920);
    UserData::ResetForTests();
    pools = scene.CreateNode("Pools");
    registry = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();
  }
  ~RunScene() {
    if (game) game->EndRun();
    Platform::Tweens::KillAll();
    Platform::SetCurrentScene(nullptr);
    UserData::ResetForTests();
    Platform::Prefs::Close();
  }
  RunScene(const RunScene&) = delete;
  RunScene& operator=(const RunScene&) = delete;

  // An inactive template under `parent` (the pools node by default) whose `bodies` children
  // each carry a renderer.
  Platform::Node* Template(const std::string& name, int bodies, Platform::Node* parent = nullptr) {
    Platform::Node* t = scene.CreateNode(name, parent ? parent : pools);
    for (int i = 0; i < bodies; ++i)
      scene.CreateNode("Body" + std::to_string(i), t)->AddComponent<Platform::Renderer>();
    t->SetActive(false);
    return t;
  }

  // Registers a pool of `t` whose instances live under `root` (the pools node by default).
  Platform::Node* Pool(Platform::Node* t, int preload = 0, Platform::Node* root = nullptr) {
    registry->poolObjects.push_back({root ? root : pools, t, preload, true, false});
    return t;
  }

  // A pooled template with `children` plain children, kept under an inactive holder node so that
  // it stays active itself; one instance is made ahead.
  Platform::Node* AddTemplate(const std::string& name, int children = 1) {
    if (!templates) {
      templates = scene.CreateNode("Templates");
      templates->SetActive(false);
    }
    Platform::Node* t = scene.CreateNode(name, templates);
    for (int i = 0; i < children; ++i) scene.CreateNode(name + "Part" + std::to_string(i), t);
    return Pool(t, 1);
  }

  Platform::Camera* AddCameraRig() {
    camera =
        scene.CreateNode("Camera", scene.CreateNode("CameraRig"))->AddComponent<Platform::Camera>();
    return camera;
  }
  AssetHolder* AddAssets() {
    assets = scene.CreateNode("AssetHolder")->AddComponent<AssetHolder>();
    return assets;
  }
  GameManager* AddGame() {
    game = scene.CreateNode("GameManager")->AddComponent<GameManager>();
    return game;
  }

  // Makes the scene current and wakes it; a run controller builds its pools here.
  void GoLive() {
    Platform::SetCurrentScene(&scene);
    scene.Activate();
  }

  // The horde's grid around `anchor`, its cell (0, 0) centred at (-10, 0, -2) with the anchor at
  // z = 0.
  MainGroup& BuildGrid(Platform::Node* anchor) {
    game->SetHorde(std::make_unique<MainGroup>(camera, anchor));
    game->Horde()->areaOffset = {(1.0f - Constant::ROAD_WIDTH) * 0.5f, 0.0f, -2.0f};
    return *game->Horde();
  }

  // Registers a member and rebuilds the grid, which puts it into the cell under its position.
  void Place(ISeperation* member) {
    ASSERT_NE(game->Horde()->GetArea(member->SPos()), nullptr) << "member outside the grid";
    game->Horde()->AddSeperateUnit(member);
    game->Horde()->RebuildAreas();
  }
  // Takes a placed member out of the registry and the grid again.
  void Unplace(ISeperation* member) {
    std::erase(game->Horde()->units, member);
    game->Horde()->RebuildAreas();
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
  void Run(float seconds, float dt = 0.05f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Frame(dt);
  }

  std::size_t Waiting(const std::string& pool) const {
    return PoolManager::Instance()->PoolNamed(pool).InactiveCount();
  }
  std::size_t Shown(const std::string& pool) const {
    return PoolManager::Instance()->PoolNamed(pool).ActiveCount();
  }

  Platform::Scene scene;
  Platform::Node* pools = nullptr;
  PoolManager* registry = nullptr;
  Platform::Node* templates = nullptr;
  Platform::Camera* camera = nullptr;
  AssetHolder* assets = nullptr;
  GameManager* game = nullptr;
};

}  // namespace Ostrel::Kv::Testing
