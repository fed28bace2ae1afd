// A minimal game scene for the world overlay: a portrait canvas with the two element roots, the
// "HPBar" and "HPLost" pools with templates of the expected shape, the asset registry's fade
// curve, a main camera at the origin looking along +z, and a live WorldUI. Frame() runs one
// platform frame.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/asset_holder.h"
#include "foundation/game_types.h"
#include "foundation/pool_manager.h"
#include "overlay/world_ui.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui_text.h"

namespace Ostrel::Kv {

class OverlayScene : public testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    Platform::Time::Reset();
    Platform::Tweens::KillAll();
    Platform::Screen::SetSize(1080, 1920);

    camera = scene.CreateNode("Camera")->AddComponent<Platform::Camera>();
    Platform::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    Platform::Node* bars = Stretched("HpBars", canvas);
    Platform::Node* numbers = Stretched("HpLosts", canvas);

    Platform::Node* pools = scene.CreateNode("Pools");
    Platform::Node* bar = Element("HPBar", pools);
    Text("HpValue", bar);
    scene.CreateNode("Main", bar);
    scene.CreateNode("Extra", bar);
    Platform::Node* number = Element("HPLost", pools);
    Text("Value", number);
    auto* registry = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();
    registry->poolObjects.push_back({pools, bar, 0, true, false});
    registry->poolObjects.push_back({pools, number, 0, true, false});

    assets = scene.CreateNode("AssetHolder")->AddComponent<AssetHolder>();
    assets->worldUIFadeCurve = Platform::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    overlay = canvas->AddComponent<WorldUI>();
    overlay->canvasRT = canvas;
    overlay->hpBarRoot = bars;
    overlay->hpLostRoot = numbers;

    Platform::SetCurrentScene(&scene);
    scene.Activate();
    PoolManager::Init();
  }

  void TearDown() override {
    Platform::Tweens::KillAll();
    Platform::SetCurrentScene(nullptr);
  }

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

  Platform::Node* Stretched(const std::string& name, Platform::Node* parent) {
    Platform::Node* n = scene.CreateNode(name, parent);
    auto* rect = n->AddComponent<Platform::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return n;
  }

  Platform::Node* Element(const std::string& name, Platform::Node* parent) {
    Platform::Node* n = scene.CreateNode(name, parent);
    n->AddComponent<Platform::RectTransform>();
    n->SetActive(false);
    return n;
  }

  void Text(const std::string& name, Platform::Node* parent) {
    scene.CreateNode(name, parent)->AddComponent<Platform::Text>();
  }

  static glm::vec2 Placed(const BaseWorldUIElement* e) {
    return e->rectNode->GetComponent<Platform::RectTransform>()->AnchoredPosition();
  }

  Platform::Scene scene{"test"};
  Platform::Camera* camera = nullptr;
  AssetHolder* assets = nullptr;
  WorldUI* overlay = nullptr;
};

}  // namespace Ostrel::Kv
