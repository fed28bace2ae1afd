#include "foundation/pool_mono.h"

#include <algorithm>

#include "platform/core/scene.h"

namespace Ostrel::Kv {

PoolMono::PoolMono(int initObject, const PoolObject& poolObject)
    : SlotPool<Platform::Node>(
          poolObject.sourceTemplate ? poolObject.sourceTemplate->Name() : std::string(),
          [entry = poolObject] { return entry.CreateObject(); },
          static_cast<std::size_t>(std::max(poolObject.capacity, 0))),
      data(poolObject) {
  if (initObject <= 0) return;
  Fill(static_cast<std::size_t>(initObject));
  ForEach([](Platform::Node* instance) { instance->SetActive(false); });
}

PoolMono* PoolMono::Of(const Platform::Node& node) {
  // Only a PoolMono links nodes to itself.
  return static_cast<PoolMono*>(
      static_cast<SlotPool<Platform::Node>*>(const_cast<void*>(PoolLinkOf(node).pool)));
}

Platform::Node* PoolMono::Get() {
  Platform::Node* instance = SlotPool::Get();
  // A clone made just now takes its template's state; hand it out in the state promised.
  instance->SetActive(!data.forceActive);
  return instance;
}

bool PoolMono::Retrieve(Platform::Node* entity) {
  const bool taken = SlotPool::Retrieve(entity);
  entity->SetActive(false);
  return taken;
}

void PoolMono::Clear() {
  ForEach([](Platform::Node* instance) { instance->GetScene()->Destroy(instance); });
  SlotPool::Clear();
}

}  // namespace Ostrel::Kv
