#include "overlay/world_ui.h"

#include <algorithm>
#include <optional>

#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "overlay/base_world_ui_element.h"
#include "overlay/hp_bar_ui.h"
#include "overlay/hp_lost_ui.h"
#include "overlay/utils_canvas.h"
#include "platform/core/time.h"
#include "platform/ui/ui_box.h"

namespace Ostrel::Kv {

namespace {

// Bars and floating numbers of a busy run: the pools are prewarmed to these and the element
// list has room for all of them.
constexpr std::size_t kBarRoom = 64;
constexpr std::size_t kLostRoom = 256;
constexpr std::size_t kElementRoom = kBarRoom + kLostRoom;

bool NodeBefore(const std::pair<Platform::Node*, HPBarUI*>& entry, const Platform::Node* node) {
  return std::less<const Platform::Node*>()(entry.first, node);
}

}  // namespace

WorldUI::WorldUI(const WorldUI& other)
    : Script(other),
      hpLostRoot(other.hpLostRoot),
      hpBarRoot(other.hpBarRoot),
      canvasRT(other.canvasRT) {}

void WorldUI::AddHpBar(Platform::Node* obj, float curHp, float hpPercent, const glm::vec3& offset,
                       bool isTemp) {
  if (!instance) return;
  HPBarUI* bar = instance->FindBar(obj);
  if (!bar) {
    bar = PoolManager::GetHeathBar();
    instance->AddElement(bar, instance->hpBarRoot);
    auto& bars = instance->healthBars;
    bars.insert(std::lower_bound(bars.begin(), bars.end(), obj, NodeBefore), {obj, bar});
  }
  const float duration = isTemp ? Constant::OOBJECT_UI_DURATION : BaseWorldUIElement::kForever;
  bar->Setup(obj, curHp, std::clamp(hpPercent, 0.0f, 1.0f), offset, duration);
}

void WorldUI::RemoveHPBar(Platform::Node* obj) {
  if (!instance) return;
  if (HPBarUI* bar = instance->FindBar(obj)) {
    instance->RemoveElement(bar);
    instance->EraseBar(obj);
  }
}

void WorldUI::AddHpLost(const glm::vec3& pos, float value, const Platform::Color& color,
                        float textScale, bool isPositive) {
  if (!instance) return;
  // A capped pool of numbers shows the oldest one afresh rather than growing.
  const PoolMono* nodes = PoolManager::FindPool(PoolKey::HPLostObject);
  if (nodes && nodes->data.AtCap(PoolManager::HpLostUIs.Actives().size()))
    instance->RemoveElement(PoolManager::HpLostUIs.Actives().front());
  HpLostUI* number = PoolManager::GetHpLost();
  instance->AddElement(number, instance->hpLostRoot);
  number->Setup(pos, value, color, textScale, isPositive);
}

glm::vec2 WorldUI::GetPosInUI(const glm::vec3& worldPos) const {
  if (!camera) return glm::vec2(0.0f);
  return Utils::ViewportPosToCanvasPos(canvasRT, camera->ProjectToViewport(worldPos));
}

glm::vec2 WorldUI::GetSize() const {
  return Platform::LayoutRectOf(canvasRT).size;
}

bool WorldUI::IsInSide(const glm::vec2& pos, float offset) const {
  const glm::vec2 half = GetSize() * 0.5f;
  return pos.x > offset - half.x && pos.y > offset - half.y && pos.x < half.x - offset &&
         pos.y < half.y - offset;
}

void WorldUI::AddElement(BaseWorldUIElement* element) {
  AddElement(element, GetNode());
}

void WorldUI::AddElement(BaseWorldUIElement* element, Platform::Node* root) {
  element->SetParent(root);
  elements.push_back(element);
}

void WorldUI::RemoveElement(BaseWorldUIElement* element) {
  element->Destroy();
  auto it = std::find(elements.begin(), elements.end(), element);
  if (it != elements.end()) elements.erase(it);
}

void WorldUI::OnCreate() {
  instance = this;
  // As many as the element pools hold, so a burst of hits never grows the lists.
  elements.reserve(kElementRoom);
  healthBars.reserve(kBarRoom);
  camera = Platform::Camera::Main();
}

void WorldUI::Start() {
  PoolManager::healthBarUIs.Prewarm(kBarRoom);
  PoolManager::HpLostUIs.Prewarm(kLostRoom);
}

void WorldUI::Update() {
  // The camera may come live after the overlay woke.
  if (!camera) camera = Platform::Camera::Main();
  const float dt = Platform::Time::DeltaTime();
  // The camera and the canvas stay put while the elements move, so both are read once.
  const std::optional<Platform::Camera::Projection> view =
      camera ? std::optional(camera->Snapshot()) : std::nullopt;
  const glm::vec2 canvasSize = view ? GetSize() : glm::vec2(0.0f);
  for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
    BaseWorldUIElement* element = elements[i];
    const glm::vec2 at =
        view ? Utils::ViewportPosToCanvasPos(canvasSize, view->ToViewport(element->Pos()))
             : glm::vec2(0.0f);
    element->Update(dt, at);
    if (!element->HasDone()) continue;
    if (auto* bar = dynamic_cast<HPBarUI*>(element)) EraseBar(bar->TargetNode());
    element->Destroy();
    elements.erase(elements.begin() + i);
  }
}

void WorldUI::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void WorldUI::Describe(Platform::FieldList<WorldUI>& f) {
  f.Required("hpLostRoot", &WorldUI::hpLostRoot)
      .Required("hpBarRoot", &WorldUI::hpBarRoot)
      .Required("canvasRT", &WorldUI::canvasRT);
}

HPBarUI* WorldUI::FindBar(Platform::Node* obj) const {
  auto it = std::lower_bound(healthBars.begin(), healthBars.end(), obj, NodeBefore);
  return it != healthBars.end() && it->first == obj ? it->second : nullptr;
}

void WorldUI::EraseBar(Platform::Node* obj) {
  auto it = std::lower_bound(healthBars.begin(), healthBars.end(), obj, NodeBefore);
  if (it != healthBars.end() && it->first == obj) healthBars.erase(it);
}

}  // namespace Ostrel::Kv
