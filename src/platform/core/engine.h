// The frame loop shared by the window and headless runs. One Tick is one frame:
//   time -> Start of new scripts -> Update of scripts -> routines -> tweens -> physics ->
//   render -> deferred destruction -> a scene load requested during the frame.
// Events and input state are fed by the caller before Tick; the frame-rate cap is the caller's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/services.h"

namespace Ostrel::Platform {

struct FrameHooks {
  std::function<void()> beforeUpdates;  // UI event dispatch, after Start
  std::function<void(float)> physics;   // scaled delta
  std::function<void(Scene&)> render;
  std::function<void(Scene&)> sceneLoaded;  // after OnCreate / OnActivate of the new scene
};

class Engine {
 public:
  // sceneFiles[i] is the file of scene index i, relative to <assetsDir>/scenes/. The engine runs
  // on a set of platform services of its own (fresh clock, input and tweens, none in charge of
  // UI events); the screen keeps the size it has.
  Engine(std::string assetsDir, std::vector<std::string> sceneFiles);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Instance();
  Services& OwnServices() { return services_; }

  // Loads a scene at once (start-up); throws SceneError for a broken file.
  void OpenScene(int index);
  int SceneIndexOf(const std::string& name) const;  // "home" -> 0; -1 if unknown
  // Requests a load at the end of the current frame (the game's way to switch scenes).
  void RequestLoad(int index) { pendingLoad_ = index; }

  void Tick(float realDelta);

  Scene* Current() const { return scene_.get(); }
  int CurrentIndex() const { return index_; }
  const std::string& AssetsDir() const { return assetsDir_; }
  FrameHooks& Hooks() { return hooks_; }

 private:
  // First in, last out: the scene's teardown still reads the clock and ends its tweens.
  Services services_;
  std::string assetsDir_;
  std::vector<std::string> sceneFiles_;
  std::unique_ptr<Scene> scene_;
  int index_ = -1;
  int pendingLoad_ = -1;
  FrameHooks hooks_;
};

// The clock, the input and the tweens of the services in charge, as a freshly started process has
// them; every test starts with this.
void ResetServices();

namespace SceneFlow {
void OpenScene(int index);  // at the end of the frame
int ActiveSceneIndex();
}  // namespace SceneFlow

}  // namespace Ostrel::Platform
