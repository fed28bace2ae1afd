// The registry of every pool of the game scene: a scene script that holds the scene's pool
// configuration, and the pools built from it (scene objects by template name) plus the pools of
// the plain objects that wrap them. The pools belong to the registry and die with its scene.
// Everything shown during a run is taken from here and returned here; the static operations
// work on the registry of the scene that is live now.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/pool_capacity.h"
#include "foundation/pool_mono.h"
#include "foundation/pool_object.h"
#include "foundation/slot_pool.h"
#include "foundation/typed_parts.h"
#include "foundation/vfx_object.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Kv {

class PoolManager : public Platform::Script {
 public:
  PoolManager();
  // Clones copy the configuration only; the pools belong to the live instance.
  PoolManager(const PoolManager& other);
  ~PoolManager() override;

  // Builds every pool from the PoolManager of the current scene, which becomes the live one.
  // Throws std::logic_error when the scene has none, or its configuration names a template
  // twice or not at all.
  static void Init();
  // The live registry, or nullptr outside a game scene (and while its scene is torn down).
  static PoolManager* Instance() { return instance_; }

  // A clone from the pool of that template name, or nullptr when no such pool is live.
  static Platform::Node* GetObject(std::string_view templateName);
  // The live pool of that template name, or nullptr.
  static const PoolMono* FindPool(std::string_view templateName);
  // The effect showing node, or nullptr.
  static VFXObject* VFXShowing(const Platform::Node* node);
  // Returns t to the pool it was taken from. Throws std::logic_error for a node no pool made.
  static void RetrieveObject(Platform::Node* t);

  // The live registry's pool of plain objects of type T, which wrap its clones (effects,
  // projectiles, overlay elements): T::kPoolName names it, T::Create makes an object.
  template <class T>
  static SlotPool<T>& Objects() {
    return Live().objects_.Get<ObjectPool<T>>().pool;
  }
  static VFXObject* GetVFX() { return Objects<VFXObject>().Get(); }
  static void RetrieveVFX(VFXObject* obj) { Objects<VFXObject>().Retrieve(obj); }

  // Destroys the clones of every named pool; the pools of plain objects are left alone.
  static void Clear();

  // The pool of that template name. Throws std::logic_error for an unknown one.
  PoolMono& PoolNamed(std::string_view templateName);

  // The pools die with the scene that holds their clones.
  void OnDestroy() override;

  static void Describe(Platform::FieldList<PoolManager>& f);

  std::vector<PoolObject> poolObjects;
  // Caps on the pools of plain objects, by pool name (see PoolCapacities).
  std::vector<PoolCapacity> objectCapacities;

 private:
  template <class T>
  struct ObjectPool {
    SlotPool<T> pool{T::kPoolName, &T::Create, PoolCapacities::Of(T::kPoolName)};
  };

  // Where a caller's key was last found. Callers pass the same dozen or so keys (mostly
  // constants) thousands of times a run; a remembered key is only trusted after its characters
  // match. Any slot may hold any key: slots chosen by address let two hot keys evict each other
  // on every call, depending on where the linker put them.
  struct KeyMemo {
    const char* chars = nullptr;
    const std::string* name = nullptr;
    PoolMono* pool = nullptr;
  };

  // The live registry; throws std::logic_error when there is none.
  static PoolManager& Live();
  // The pool of that template name, or nullptr.
  PoolMono* Lookup(std::string_view templateName);
  // Forgets every pool and every remembered key.
  void DropPools();

  std::map<std::string, std::unique_ptr<PoolMono>, std::less<>> poolMonos_;
  std::array<KeyMemo, 16> memo_{};
  std::size_t nextMemo_ = 0;  // the slot a new key takes, round robin
  TypedParts objects_;

  static PoolManager* instance_;
};

}  // namespace Ostrel::Kv
