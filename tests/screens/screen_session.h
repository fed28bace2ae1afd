// A headless session on the real scene files with a fresh data folder, and taps by node path,
// so the screens are tested through the same wiring and paths a player's finger uses.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/bootstrap.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/input.h"
#include "platform/device/url_opener.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "run/game_manager.h"
#include "services/user_data.h"

namespace Ostrel::Kv {

class ScreenSession : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    Platform::Input::Reset();
    UserData::ResetForTests();
    GameManager::Mode = GameMode::Normal;
    dataDir_ = std::filesystem::temp_directory_path() /
               ("rearguard-screens-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override {
    session_.reset();
    UserData::ResetForTests();
    Platform::Input::Reset();
    Platform::Time::Reset();
    Platform::Url::UseRecorder(false);
    std::filesystem::remove_all(dataDir_);
  }

  // Starts (or restarts, keeping the saved data) the application in that scene.
  void Launch(const std::string& scene, GameMode mode = GameMode::Normal) {
    session_.reset();
    UserData::ResetForTests();
    App::Options o;
    o.headless = true;
    o.seed = 1;
    o.scene = scene;
    o.mode = mode;
    o.assetsDir = REARGUARD_ASSETS_DIR;
    o.dataDir = dataDir_.string();
    session_ = std::make_unique<App::Session>(o);
    Frames(1);
  }

  Platform::Engine& Engine() { return session_->GetEngine(); }
  const std::filesystem::path& DataDir() const { return dataDir_; }
  Platform::Scene& Scene() { return *Engine().Current(); }
  Platform::Node* Find(const std::string& path) {
    Platform::Node* n = Scene().Find(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n;
  }
  template <class T>
  T* Get(const std::string& path) {
    Platform::Node* n = Find(path);
    T* c = n ? n->GetComponent<T>() : nullptr;
    if (n && !c) ADD_FAILURE() << path << " lacks the component";
    return c;
  }
  std::string TextOf(const std::string& path) {
    auto* t = Get<Platform::Text>(path);
    return t ? t->GetText() : std::string("<none>");
  }
  bool Shown(const std::string& path) {
    Platform::Node* n = Find(path);
    return n && n->ActiveInHierarchy();
  }
  bool Usable(const std::string& path) {
    auto* b = Get<Platform::Button>(path);
    return b && b->Interactable() && b->GetNode()->ActiveInHierarchy();
  }

  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) {
      Platform::Input::BeginFrame();
      Engine().Tick(dt);
    }
  }
  // A finger pressed on the node's centre and lifted a frame later, then one more frame so a
  // scene load it asked for has happened.
  void Tap(const std::string& path) {
    Platform::Node* n = Find(path);
    if (!n) return;
    const glm::vec2 at = Platform::EventSystem::ScreenCenterOf(n);
    Platform::Input::FingerDown(0, at);
    Frames(1);
    Platform::Input::FingerUp(0, at);
    Frames(2);
  }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<App::Session> session_;
};

}  // namespace Ostrel::Kv
