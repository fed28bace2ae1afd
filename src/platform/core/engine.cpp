/*
 * Runs the current scene frame by frame and replaces it between frames. The engine built last is
 * in charge: g_engine points to it, CurrentServices hands out its services and SceneFlow sends it
 * load requests. Tick opens a requested scene after the frame's work, so a script that asks for
 * one keeps its own scene until then.
 */
#include "platform/core/engine.h"

#include <stdexcept>

#include "platform/core/fail.h"
#include "platform/core/scene_loader.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"

namespace Ostrel::Platform {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(std::string assetsDir, std::vector<std::string> sceneFiles)
    : assetsDir_(std::move(assetsDir)), sceneFiles_(std::move(sceneFiles)) {
  // The window's size belongs to the device, not to one engine.
  const int width = Screen::Width();
  const int height = Screen::Height();
  // From here CurrentServices answers with this engine's services, so the size is read before this
  // line and written after it.
  g_engine = this;
  Screen::SetSize(width, height);
}

Engine::~Engine() {
  Tweens::KillAll();
  scene_.reset();
  // An engine built later may have taken over, and its pointer must stay.
  if (g_engine == this) g_engine = nullptr;
}

Engine* Engine::Instance() {
  return g_engine;
}

Services& CurrentServices() {
  if (g_engine) return g_engine->OwnServices();
  // Made on first use and shared by all callers while no engine exists.
  static Services processOwn;
  return processOwn;
}

int Engine::SceneIndexOf(const std::string& name) const {
  for (size_t i = 0; i < sceneFiles_.size(); ++i)
    if (sceneFiles_[i] == name || sceneFiles_[i] == name + ".json") return static_cast<int>(i);
  return -1;
}

void Engine::OpenScene(int index) {
  if (index < 0 || index >= static_cast<int>(sceneFiles_.size()))
    Fail(std::out_of_range("no scene with index " + std::to_string(index)));
  // Parse first: a broken file leaves the running scene alone.
  std::unique_ptr<Scene> next =
      LoadSceneFile(assetsDir_ + "/scenes/" + sceneFiles_[static_cast<size_t>(index)]);
  Tweens::KillAll();
  SetCurrentScene(nullptr);
  // Emptied first, so Current() is null during the old scene's teardown; assigning next directly
  // would already show the new scene.
  scene_.reset();
  scene_ = std::move(next);
  index_ = index;
  Time::ResetSceneClock();
  SetCurrentScene(scene_.get());
  scene_->Activate();
  if (hooks_.sceneLoaded) hooks_.sceneLoaded(*scene_);
}

void Engine::Tick(float realDelta) {
  Time::BeginFrame(realDelta);
  if (scene_) {
    Scene& s = *scene_;
    s.RunStarts();
    if (hooks_.beforeUpdates) hooks_.beforeUpdates();
    s.RunUpdates();
    s.Routines().Tick();
    Tweens::Tick(Time::DeltaTime());
    if (hooks_.physics) hooks_.physics(Time::DeltaTime());
    if (hooks_.render) hooks_.render(s);
    s.FlushDestroyed();
  }
  if (pendingLoad_ >= 0) {
    const int index = pendingLoad_;
    // Cleared before the load, so a request made while the new scene activates survives to the
    // next frame's end, and a load that throws is not tried again.
    pendingLoad_ = -1;
    OpenScene(index);
  }
}

void ResetServices() {
  Time::Reset();
  Input::Reset();
  Tweens::Reset();
}

namespace SceneFlow {
void OpenScene(int index) {
  // Dropped without an engine; of several requests in one frame the last one counts.
  if (g_engine) g_engine->RequestLoad(index);
}
int ActiveSceneIndex() {
  return g_engine ? g_engine->CurrentIndex() : -1;
}
}  // namespace SceneFlow

}  // namespace Ostrel::Platform
