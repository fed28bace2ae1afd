#include "foundation/pool_mono.h"

#include "platform/core/scene.h"

namespace Ostrel::Kv {

PoolMono::PoolMono(int initObject, const PoolObject& poolObject)
    : Pool<Platform::Node*>([entry = poolObject] { return entry.CreateObject(); }),
      data(poolObject) {
  if (initObject > 0) Reserve(static_cast<std::size_t>(initObject));
  for (int i = 0; i < initObject; ++i) {
    Platform::Node* instance = CreateObject();
    instance->SetActive(false);
    PushInactive(instance);
  }
}

Platform::Node* PoolMono::Get() {
  Platform::Node* instance = Pool::Get();
  // A clone made just now takes its template's state; hand it out in the state promised.
  instance->SetActive(!data.forceActive);
  return instance;
}

bool PoolMono::Retrieve(Platform::Node* entity) {
  const bool taken = Pool::Retrieve(entity);
  entity->SetActive(false);
  return taken;
}

void PoolMono::Clear() {
  for (Platform::Node* instance : Actives()) instance->GetScene()->Destroy(instance);
  ForEachInactive([](Platform::Node* instance) { instance->GetScene()->Destroy(instance); });
  Pool::Clear();
}

}  // namespace Ostrel::Kv
