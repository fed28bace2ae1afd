/*
 * Builds the live scene's pools and routes the static calls to them through instance_. Init finds
 * the registry script, makes one PoolMono per configured template and stores the caps that pools
 * of plain objects read when first made. GetObject and FindPool look names up through a small memo
 * over the name map, while a return finds its pool from the node itself. The memo points into that
 * map, so DropPools empties both together.
 */
#include "foundation/pool_manager.h"

#include <cstdint>
#include <stdexcept>

#include "foundation/game_session.h"
#include "platform/core/fail.h"
#include "platform/core/scene.h"

namespace Ostrel::Kv {

PoolManager* PoolManager::instance_ = nullptr;

PoolManager::PoolManager() = default;

PoolManager::PoolManager(const PoolManager& other)
    : Script(other), poolObjects(other.poolObjects), objectCapacities(other.objectCapacities) {}

PoolManager::~PoolManager() {
  if (instance_ == this) instance_ = nullptr;
}

void PoolManager::Init() {
  Platform::Scene* scene = Platform::CurrentScene();
  PoolManager* found = scene ? scene->FindScript<PoolManager>() : nullptr;
  if (!found)
    Platform::Fail(
        std::logic_error("PoolManager::Init: the current scene has no active PoolManager; "
                         "add one to the game scene"));
  instance_ = found;
  found->DropPools();
  std::map<std::string, std::unique_ptr<PoolMono>, std::less<>>& pools = found->poolMonos_;
  // Plain-object pools read their cap when made, so old ones go here and are remade on first use
  // under the caps stored below.
  found->objects_.Clear();

  for (const PoolObject& entry : found->poolObjects) {
    const std::string& name = entry.sourceTemplate->Name();
    // Without this check emplace would keep the first pool and silently ignore the second.
    if (pools.contains(name))
      Platform::Fail(std::logic_error("PoolManager: two pools named '" + name +
                                      "'; give each pool template a name of its own"));
    pools.emplace(name, std::make_unique<PoolMono>(entry.amount, entry));
  }

  std::map<std::string, std::size_t, std::less<>> caps;
  for (const PoolCapacity& cap : found->objectCapacities) {
    if (cap.pool.empty())
      Platform::Fail(std::logic_error(
          "PoolManager: an objectCapacities entry names no pool; set its \"pool\""));
    if (!caps.emplace(cap.pool, static_cast<std::size_t>(cap.capacity)).second)
      Platform::Fail(std::logic_error("PoolManager: two objectCapacities entries for pool '" +
                                      cap.pool + "'; keep one"));
  }
  // Replaces the whole map once every entry has passed, so caps of an earlier scene do not linger.
  GameSession::Current().Part<PoolCapacities>().byName = std::move(caps);
}

PoolManager& PoolManager::Live() {
  if (!instance_)
    Platform::Fail(
        std::logic_error("no live PoolManager: PoolManager::Init builds the scene's pools"));
  return *instance_;
}

PoolMono* PoolManager::Lookup(std::string_view templateName) {
  // The text is compared as well as the address, because a reused buffer can hold "A" on one call
  // and "B" on the next. Testing name skips unused slots, whose null chars equal the data of a
  // default string_view.
  for (const KeyMemo& memo : memo_)
    if (memo.chars == templateName.data() && memo.name && *memo.name == templateName)
      return memo.pool;
  auto it = poolMonos_.find(templateName);
  if (it == poolMonos_.end()) return nullptr;
  KeyMemo& memo = memo_[nextMemo_];
  // With 16 slots, nextMemo_ goes from 15 back to 0, so the seventeenth new key overwrites the
  // first. Names without a pool are not remembered.
  nextMemo_ = (nextMemo_ + 1) % memo_.size();
  memo = {templateName.data(), &it->first, it->second.get()};
  return memo.pool;
}

void PoolManager::DropPools() {
  memo_ = {};
  nextMemo_ = 0;
  poolMonos_.clear();
}

Platform::Node* PoolManager::GetObject(std::string_view templateName) {
  if (!instance_) return nullptr;
  PoolMono* pool = instance_->Lookup(templateName);
  return pool ? pool->Get() : nullptr;
}

const PoolMono* PoolManager::FindPool(std::string_view templateName) {
  return instance_ ? instance_->Lookup(templateName) : nullptr;
}

VFXObject* PoolManager::VFXShowing(const Platform::Node* node) {
  // Objects goes through Live, which fails without a registry, so that case is answered here.
  if (!instance_) return nullptr;
  return Objects<VFXObject>().FindInUse(
      [node](const VFXObject* vfx) { return vfx->transform == node; });
}

void PoolManager::RetrieveObject(Platform::Node* t) {
  // While the scene is torn down its pools are already gone, and so is every pooled object.
  if (!instance_) return;
  PoolMono* pool = PoolMono::Of(*t);
  if (!pool)
    Platform::Fail(
        std::logic_error("PoolManager: '" + t->Name() +
                         "' is not a pooled clone; return only objects taken with GetObject"));
  t->SetParent(pool->data.root);
  pool->Retrieve(t);
}

void PoolManager::Clear() {
  for (auto& [name, pool] : Live().poolMonos_) pool->Clear();
}

void PoolManager::OnDestroy() {
  if (instance_ != this) return;
  // Reset before the pools go, so a GetObject or RetrieveObject call arriving later in the
  // teardown returns early.
  instance_ = nullptr;
  DropPools();
}

void PoolManager::Describe(Platform::FieldList<PoolManager>& f) {
  f.Field("poolObjects", &PoolManager::poolObjects)
      .Field("objectCapacities", &PoolManager::objectCapacities);
}

PoolMono& PoolManager::PoolNamed(std::string_view templateName) {
  auto it = poolMonos_.find(templateName);
  if (it == poolMonos_.end())
    Platform::Fail(std::logic_error("no pool named '" + std::string(templateName) +
                                    "': add a PoolObject entry for it in the scene"));
  return *it->second;
}

}  // namespace Ostrel::Kv
