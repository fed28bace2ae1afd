// The registry of every pool of the game scene: a scene script that holds the scene's pool
// configuration, and the pools built from it (scene objects by template name) plus the pools of
// the plain objects that wrap them. The pools belong to the registry and die with its scene.
// Everything shown during a run is taken from here and returned here; the static operations
// work on the registry of the scene that is live now.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/bullet.h"
#include "combat/rocket.h"
#include "foundation/pool_mono.h"
#include "foundation/pool_object.h"
#include "foundation/slot_pool.h"
#include "foundation/vfx_object.h"
#include "overlay/hp_bar_ui.h"
#include "overlay/hp_lost_ui.h"
#include "platform/component.h"
#include "platform/type_registry.h"

namespace Ostrel::Kv {

class PoolManager : public Platform::Behaviour {
 public:
  PoolManager();
  // Clones copy the configuration only; the pools belong to the live instance.
  PoolManager(const PoolManager& other);
  ~PoolManager() override;

  // Builds every pool from the PoolManager of the current scene, which becomes the live one.
  // Throws std::logic_error when the scene has none, or its configuration names a template
  // twice or not at all.
  static void Init();
  // Makes the effect and projectile wrappers of a busy run up front; call it after Init. The
  // overlay prewarms its own elements, which need the overlay's object pools.
  static void PrewarmElements();
  // The live registry, or nullptr outside a game scene (and while its scene is torn down).
  static PoolManager* Instance() { return instance_; }

  // A clone from the pool of that template name, or nullptr when no such pool is live.
  static Platform::Node* GetObject(std::string_view templateName);
  // Returns t to the pool it was taken from. Throws std::logic_error for a node no pool made.
  static void RetrieveObject(Platform::Node* t);

  static VFXObject* GetVFX() { return Live().vfxs.Get(); }
  static void RetrieveVFX(VFXObject* obj) { Live().vfxs.Retrieve(obj); }
  static Bullet* GetBullet() { return Live().bullets.Get(); }
  static void RetrieveBullet(Bullet* obj) { Live().bullets.Retrieve(obj); }
  static Rocket* GetRocket() { return Live().rockets.Get(); }
  static void RetrieveRocket(Rocket* obj) { Live().rockets.Retrieve(obj); }
  static HPBarUI* GetHeathBar() { return Live().healthBarUIs.Get(); }
  static void RetrieveHeathBar(HPBarUI* obj) { Live().healthBarUIs.Retrieve(obj); }
  static HpLostUI* GetHpLost() { return Live().HpLostUIs.Get(); }
  static void RetrieveHpLost(HpLostUI* obj) { Live().HpLostUIs.Retrieve(obj); }

  // Destroys the clones of every named pool; the pools of plain objects are left alone.
  static void Clear();

  // The pool of that template name. Throws std::logic_error for an unknown one.
  PoolMono& PoolNamed(std::string_view templateName);

  // The pools die with the scene that holds their clones.
  void OnDestroy() override;

  static void Describe(Platform::FieldList<PoolManager>& f);

  std::vector<PoolObject> poolObjects;

  SlotPool<VFXObject> vfxs{"VFXObject", &VFXObject::Create};
  SlotPool<Bullet> bullets{"Bullet", &Bullet::Create};
  SlotPool<Rocket> rockets{"Rocket", &Rocket::Create};
  SlotPool<HPBarUI> healthBarUIs{"HPBarUI", &HPBarUI::Create};
  SlotPool<HpLostUI> HpLostUIs{"HpLostUI", &HpLostUI::Create};

 private:
  // The live registry; throws std::logic_error when there is none.
  static PoolManager& Live();

  std::map<std::string, std::unique_ptr<PoolMono>, std::less<>> poolMonos_;

  static PoolManager* instance_;
};

}  // namespace Ostrel::Kv
