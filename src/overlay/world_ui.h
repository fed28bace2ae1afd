// The world overlay: HP bars above units and floating damage numbers, which follow world points
// on the overlay canvas. Game logic only calls the static AddHpBar / RemoveHPBar / AddHpLost;
// the overlay's own frame tick (platform clock) places every element through the main camera,
// counts lifetimes down and returns finished elements to their pools.
#pragma once

#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"

namespace Ostrel::Kv {

class HPBarUI;
class HpLostUI;

class WorldUI : public Platform::Script {
 public:
  WorldUI() = default;
  // A clone shares the scene references only; live elements belong to the original.
  WorldUI(const WorldUI& other);

  static WorldUI* Instance() { return instance; }

  // Shows or refreshes obj's bar (one per node). A temporary bar lives 2 s after its last call;
  // a lasting one until RemoveHPBar. Nothing happens without a live overlay.
  static void AddHpBar(Platform::Node* obj, float curHp, float hpPercent, const glm::vec3& offset,
                       bool isTemp = true);
  static void RemoveHPBar(Platform::Node* obj);
  // Spawns a floating number at pos; like AddHpBar it does nothing without a live overlay.
  static void AddHpLost(const glm::vec3& pos, float value, const Platform::Color& color,
                        float textScale = 1.0f, bool isPositive = false);

  // Canvas position (origin at the canvas centre, y up) of a world point; points behind the
  // camera are not filtered out.
  glm::vec2 GetPosInUI(const glm::vec3& worldPos) const;
  // Width and height of canvasRT.
  glm::vec2 GetSize() const;
  // Strictly inside the canvas shrunk by offset on every side.
  bool IsInSide(const glm::vec2& pos, float offset = 0.0f) const;

  // Takes the main camera and becomes the live instance.
  void OnCreate() override;
  // Makes the bars and numbers of a busy run up front, once every pool exists.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Describe(Platform::FieldList<WorldUI>& f);

  // Scene references.
  Platform::Node* hpLostRoot = nullptr;
  Platform::Node* hpBarRoot = nullptr;
  Platform::Node* canvasRT = nullptr;

  Platform::Camera* camera = nullptr;
  // The live elements by kind, each list in the order they were shown. The kinds never touch
  // each other, so each is walked on its own with calls the compiler can see through.
  std::vector<HPBarUI*> bars;
  std::vector<HpLostUI*> numbers;
  // Target node -> its bar, sorted by node address for lookup; nothing depends on the order.
  std::vector<std::pair<Platform::Node*, HPBarUI*>> healthBars;

 private:
  HPBarUI* FindBar(Platform::Node* obj) const;
  void EraseBar(Platform::Node* obj);
  void RemoveNumber(HpLostUI* number);

  static inline WorldUI* instance = nullptr;
};

}  // namespace Ostrel::Kv
