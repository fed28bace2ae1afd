#include "foundation/pool_manager.h"

#include <stdexcept>

#include "platform/core/fail.h"
#include "platform/core/scene.h"

namespace Ostrel::Kv {

std::map<std::string, std::unique_ptr<PoolMono>, std::less<>> PoolManager::poolMonos;
Pool<VFXObject*> PoolManager::vfxs{&VFXObject::Create};
Pool<Bullet*> PoolManager::bullets{&Bullet::Create};
Pool<Rocket*> PoolManager::rockets{&Rocket::Create};
Pool<HPBarUI*> PoolManager::healthBarUIs{&HPBarUI::Create};
Pool<HpLostUI*> PoolManager::HpLostUIs{&HpLostUI::Create};
PoolManager* PoolManager::instance_ = nullptr;

void PoolManager::Init() {
  Platform::Scene* scene = Platform::CurrentScene();
  PoolManager* found = scene ? scene->FindScript<PoolManager>() : nullptr;
  if (!found)
    Platform::Fail(
        std::logic_error("PoolManager::Init: the current scene has no active PoolManager; "
                         "add one to the game scene"));
  instance_ = found;
  poolMonos.clear();
  vfxs = Pool<VFXObject*>(&VFXObject::Create);
  bullets = Pool<Bullet*>(&Bullet::Create);
  rockets = Pool<Rocket*>(&Rocket::Create);
  healthBarUIs = Pool<HPBarUI*>(&HPBarUI::Create);
  HpLostUIs = Pool<HpLostUI*>(&HpLostUI::Create);

  for (const PoolObject& entry : found->poolObjects) {
    const std::string& name = entry.sourceTemplate->Name();
    if (poolMonos.contains(name))
      Platform::Fail(std::logic_error("PoolManager: two pools named '" + name +
                                      "'; give each pool template a name of its own"));
    poolMonos.emplace(name, std::make_unique<PoolMono>(entry.amount, entry));
  }
}

void PoolManager::PrewarmElements() {
  // Peaks of a 500-zombie run with turrets and rockets, with room to spare; the effects also
  // cover every clone of the scene's effect pools showing at once (224 today).
  vfxs.Prewarm(256);
  bullets.Prewarm(32);
  rockets.Prewarm(32);
}

Platform::Node* PoolManager::GetObject(std::string_view templateName) {
  auto it = poolMonos.find(templateName);
  return it == poolMonos.end() ? nullptr : it->second->Get();
}

const PoolMono* PoolManager::FindPool(std::string_view templateName) {
  auto it = poolMonos.find(templateName);
  return it == poolMonos.end() ? nullptr : it->second.get();
}

VFXObject* PoolManager::VFXShowing(const Platform::Node* node) {
  for (VFXObject* vfx : vfxs.Actives())
    if (vfx->transform == node) return vfx;
  return nullptr;
}

void PoolManager::RetrieveObject(Platform::Node* t) {
  const std::string& name = t->Name();
  if (name.size() < kCloneSuffixLength)
    Platform::Fail(
        std::logic_error("PoolManager: '" + name +
                         "' is not a pooled clone; return only objects taken with GetObject"));
  RetrieveObject(t, std::string_view(name).substr(0, name.size() - kCloneSuffixLength));
}

void PoolManager::RetrieveObject(Platform::Node* t, std::string_view templateName) {
  // While the scene is torn down its pools are already gone, and so is every pooled object.
  if (!instance_) return;
  PoolMono& pool = PoolNamed(templateName);
  t->SetParent(pool.data.root);
  pool.Retrieve(t);
}

void PoolManager::Clear() {
  for (auto& [name, pool] : poolMonos) pool->Clear();
}

void PoolManager::OnDestroy() {
  if (instance_ != this) return;
  instance_ = nullptr;
  poolMonos.clear();
}

void PoolManager::Describe(Platform::FieldList<PoolManager>& f) {
  f.Field("poolObjects", &PoolManager::poolObjects);
}

PoolMono& PoolManager::PoolNamed(std::string_view templateName) {
  auto it = poolMonos.find(templateName);
  if (it == poolMonos.end())
    Platform::Fail(std::logic_error("no pool named '" + std::string(templateName) +
                                    "': add a PoolObject entry for it in the scene"));
  return *it->second;
}

}  // namespace Ostrel::Kv
