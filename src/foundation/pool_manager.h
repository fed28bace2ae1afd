// The registry of every pool of the game scene: a scene script that holds the scene's pool
// configuration, and static pools built from it (scene objects by template name) plus the typed
// pools of plain objects. Everything shown during a run is taken from here and returned here.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/bullet.h"
#include "combat/rocket.h"
#include "foundation/pool.h"
#include "foundation/pool_mono.h"
#include "foundation/pool_object.h"
#include "foundation/vfx_object.h"
#include "overlay/hp_bar_ui.h"
#include "overlay/hp_lost_ui.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Kv {

class PoolManager : public Platform::Script {
 public:
  // Length of the platform's clone suffix " [copy]"; cutting it from a clone's name gives its pool.
  static constexpr std::size_t kCloneSuffixLength = 7;

  // Rebuilds every pool from the PoolManager of the current scene. Throws std::logic_error when
  // the scene has none, or its configuration names a template twice or not at all.
  static void Init();
  // Makes the effect and projectile wrappers of a busy run up front; call it after Init. The
  // overlay prewarms its own elements, which need the overlay's object pools.
  static void PrewarmElements();
  static PoolManager* Instance() { return instance_; }

  // A clone from the pool of that template name, or nullptr when no such pool exists.
  static Platform::Node* GetObject(std::string_view templateName);
  // The pool of that template name, or nullptr.
  static const PoolMono* FindPool(std::string_view templateName);
  // The effect showing node, or nullptr.
  static VFXObject* VFXShowing(const Platform::Node* node);
  // Returns t to the pool named after it (its name without the clone suffix).
  static void RetrieveObject(Platform::Node* t);
  // Parents t under the pool's root, then returns it (deactivated). Throws std::logic_error for
  // an unknown pool.
  static void RetrieveObject(Platform::Node* t, std::string_view templateName);

  static VFXObject* GetVFX() { return vfxs.Get(); }
  static void RetrieveVFX(VFXObject* obj) { vfxs.Retrieve(obj); }
  static Bullet* GetBullet() { return bullets.Get(); }
  static void RetrieveBullet(Bullet* obj) { bullets.Retrieve(obj); }
  static Rocket* GetRocket() { return rockets.Get(); }
  static void RetrieveRocket(Rocket* obj) { rockets.Retrieve(obj); }
  static HPBarUI* GetHeathBar() { return healthBarUIs.Get(); }
  static void RetrieveHeathBar(HPBarUI* obj) { healthBarUIs.Retrieve(obj); }
  static HpLostUI* GetHpLost() { return HpLostUIs.Get(); }
  static void RetrieveHpLost(HpLostUI* obj) { HpLostUIs.Retrieve(obj); }

  // Destroys the clones of every named pool; the typed pools are left alone.
  static void Clear();

  // The pools die with the scene that holds their clones.
  void OnDestroy() override;

  static void Describe(Platform::FieldList<PoolManager>& f);

  std::vector<PoolObject> poolObjects;

  static std::map<std::string, std::unique_ptr<PoolMono>, std::less<>> poolMonos;
  static Pool<VFXObject*> vfxs;
  static Pool<Bullet*> bullets;
  static Pool<Rocket*> rockets;
  // Overlay elements wrap nodes of the scene, so Init builds them afresh for every scene.
  static Pool<HPBarUI*> healthBarUIs;
  static Pool<HpLostUI*> HpLostUIs;

 private:
  static PoolMono& PoolNamed(std::string_view templateName);

  static PoolManager* instance_;
};

}  // namespace Ostrel::Kv
