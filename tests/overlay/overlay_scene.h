// A minimal game scene for the world overlay: a portrait canvas with the two element roots, the
// "HPBar" and "HPLost" pools with templates of the expected shape, the asset registry's fade
// curve, a main camera at the origin looking along +z, and a live WorldUI. Frame() runs one
// platform frame.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "overlay/world_ui.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "support/run_scene.h"

namespace Ostrel::Kv {

class OverlayScene : public testing::Test, protected Testing::RunScene {
 protected:
  OverlayScene() : RunScene("test") {}
  using RunScene::Run;  // not testing::Test::Run

  void SetUp() override {
    AddCameraRig();
    Platform::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    Platform::Node* bars = Stretched("HpBars", canvas);
    Platform::Node* numbers = Stretched("HpLosts", canvas);

    Platform::Node* bar = Pool(Element("HPBar", pools));
    Text("HpValue", bar);
    scene.CreateNode("Main", bar);
    scene.CreateNode("Extra", bar);
    Text("Value", Pool(Element("HPLost", pools)));

    AddAssets()->worldUIFadeCurve = Platform::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    overlay = canvas->AddComponent<WorldUI>();
    overlay->canvasRT = canvas;
    overlay->hpBarRoot = bars;
    overlay->hpLostRoot = numbers;

    GoLive();
    PoolManager::Init();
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

  WorldUI* overlay = nullptr;
};

}  // namespace Ostrel::Kv
