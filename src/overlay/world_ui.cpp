/*
 * Keeps the on-screen bars and damage numbers of one live overlay, reached through a static
 * pointer that the static calls check first. A bar is held twice: in the list that Update walks
 * and in a list sorted by target node that FindBar searches, so each add or removal has to change
 * both. Numbers sit in a single list. The adding calls take elements from the object pools, and
 * Update projects, ages and returns them.
 */
#include "overlay/world_ui.h"

#include <algorithm>
#include <optional>

#include "foundation/asset_holder.h"
#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "overlay/hp_bar_ui.h"
#include "overlay/hp_lost_ui.h"
#include "overlay/utils_canvas.h"
#include "platform/core/time.h"
#include "platform/ui/ui_box.h"

namespace Ostrel::Kv {

namespace {

// Bars and floating numbers of a busy run: the pools are prewarmed to these and the element
// lists have room for all of them.
constexpr std::size_t kBarRoom = 64;
constexpr std::size_t kLostRoom = 256;

// std::less orders pointers to unrelated nodes consistently, which a plain < does not promise. The
// insertion and both lookups must share this order, or the binary searches miss entries.
bool NodeBefore(const std::pair<Platform::Node*, HPBarUI*>& entry, const Platform::Node* node) {
  return std::less<const Platform::Node*>()(entry.first, node);
}

}  // namespace

// The element lists and the camera keep their empty defaults; copying the lists would make two
// overlays place and destroy the same pooled elements.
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
    bar = PoolManager::Objects<HPBarUI>().Get();
    bar->SetParent(instance->hpBarRoot);
    instance->bars.push_back(bar);
    auto& byNode = instance->healthBars;
    // Inserting at the lower bound keeps the list sorted without a separate sort.
    byNode.insert(std::lower_bound(byNode.begin(), byNode.end(), obj, NodeBefore), {obj, bar});
  }
  const float duration = isTemp ? Constant::OOBJECT_UI_DURATION : BaseWorldUIElement::kForever;
  // Runs for a found bar as well as a new one, so a repeated call restarts the duration. A
  // percentage of 1.3 is shown as 1.
  bar->Setup(obj, curHp, std::clamp(hpPercent, 0.0f, 1.0f), offset, duration);
}

void WorldUI::RemoveHPBar(Platform::Node* obj) {
  if (!instance) return;
  if (HPBarUI* bar = instance->FindBar(obj)) {
    bar->Destroy();
    auto& list = instance->bars;
    if (auto it = std::find(list.begin(), list.end(), bar); it != list.end()) list.erase(it);
    instance->EraseBar(obj);
  }
}

void WorldUI::AddHpLost(const glm::vec3& pos, float value, const Platform::Color& color,
                        float textScale, bool isPositive) {
  if (!instance) return;
  // A capped pool of numbers shows the oldest one afresh rather than growing.
  SlotPool<HpLostUI>& pool = PoolManager::Objects<HpLostUI>();
  const PoolMono* nodes = PoolManager::FindPool(PoolKey::HPLostObject);
  // At the cap the oldest number is taken off the list and destroyed before Get, so the pool has a
  // free one to hand out.
  if (nodes && nodes->data.AtCap(pool.ActiveCount())) instance->RemoveNumber(pool.OldestInUse());
  HpLostUI* number = pool.Get();
  number->SetParent(instance->hpLostRoot);
  instance->numbers.push_back(number);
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
  // With an 800 by 600 canvas and an offset of 50, x must lie between -350 and 350 and y between
  // -250 and 250; a point exactly on a limit is outside.
  const glm::vec2 half = GetSize() * 0.5f;
  return pos.x > offset - half.x && pos.y > offset - half.y && pos.x < half.x - offset &&
         pos.y < half.y - offset;
}

// The list entry has to go too, or Update would drive the element twice per frame once the pool
// hands it out again.
void WorldUI::RemoveNumber(HpLostUI* number) {
  number->Destroy();
  auto it = std::find(numbers.begin(), numbers.end(), number);
  if (it != numbers.end()) numbers.erase(it);
}

void WorldUI::OnCreate() {
  instance = this;
  // As many as the element pools hold, so a burst of hits never grows the lists.
  bars.reserve(kBarRoom);
  numbers.reserve(kLostRoom);
  healthBars.reserve(kBarRoom);
  camera = Platform::Camera::Main();
}

void WorldUI::Start() {
  PoolManager::Objects<HPBarUI>().Prewarm(kBarRoom);
  PoolManager::Objects<HpLostUI>().Prewarm(kLostRoom);
}

void WorldUI::Update() {
  // The camera may come live after the overlay woke.
  if (!camera) camera = Platform::Camera::Main();
  const float dt = Platform::Time::DeltaTime();
  // The camera and the canvas stay put while the elements move, so both are read once.
  const std::optional<Platform::Camera::Projection> view =
      camera ? std::optional(camera->Snapshot()) : std::nullopt;
  const glm::vec2 canvasSize = view ? GetSize() : glm::vec2(0.0f);
  // Without a camera the elements sit at the canvas centre, but their updates still receive dt.
  auto placed = [&view, &canvasSize](const glm::vec3& world) {
    return view ? Utils::ViewportPosToCanvasPos(canvasSize, view->ToViewport(world))
                : glm::vec2(0.0f);
  };
  // Walking from the back means an erase shifts only elements already visited, so none is skipped.
  // An empty list ends the loop at once.
  for (std::size_t i = bars.size(); i-- > 0;) {
    HPBarUI* bar = bars[i];
    bar->Place(dt, placed(bar->Pos()));
    if (!bar->HasDone()) continue;
    // The target is read before Destroy, while the bar still belongs to it.
    EraseBar(bar->TargetNode());
    bar->Destroy();
    bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(i));
  }
  const AssetHolder* assets = AssetHolder::Instance();
  for (std::size_t i = numbers.size(); i-- > 0;) {
    HpLostUI* number = numbers[i];
    number->Update(dt, placed(number->Pos()), assets);
    if (!number->HasDone()) continue;
    number->Destroy();
    numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void WorldUI::OnDestroy() {
  // If another overlay has become the live one since, its pointer must survive this one's end.
  if (instance == this) instance = nullptr;
}

void WorldUI::Describe(Platform::FieldList<WorldUI>& f) {
  f.Required("hpLostRoot", &WorldUI::hpLostRoot)
      .Required("hpBarRoot", &WorldUI::hpBarRoot)
      .Required("canvasRT", &WorldUI::canvasRT);
}

HPBarUI* WorldUI::FindBar(Platform::Node* obj) const {
  // The lower bound is the first entry not before obj, which may belong to another node or be the
  // end, hence both checks.
  auto it = std::lower_bound(healthBars.begin(), healthBars.end(), obj, NodeBefore);
  return it != healthBars.end() && it->first == obj ? it->second : nullptr;
}

void WorldUI::EraseBar(Platform::Node* obj) {
  auto it = std::lower_bound(healthBars.begin(), healthBars.end(), obj, NodeBefore);
  if (it != healthBars.end() && it->first == obj) healthBars.erase(it);
}

}  // namespace Ostrel::Kv
