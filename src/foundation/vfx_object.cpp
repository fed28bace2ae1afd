/*
 * Pairs a timed object with a pooled scene node: set-up takes or adopts the node and starts the
 * timer, and ending gives both back.
 */
#include "foundation/vfx_object.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/pool_manager.h"
#include "platform/core/fail.h"

namespace Ostrel::Kv {

std::unique_ptr<VFXObject> VFXObject::Create() {
  return std::make_unique<VFXObject>();
}

void VFXObject::Setup(std::string_view fxName, const glm::vec3& pos) {
  Platform::Node* node = PoolManager::GetObject(fxName);
  if (!node)
    Platform::Fail(std::logic_error("no pool named '" + std::string(fxName) +
                                    "' for an effect: add a PoolObject entry for it in the scene"));
  node->SetPosition(pos);
  node->SetActive(true);
  Setup(node, kDefaultTime);
}

void VFXObject::Setup(Platform::Node* tf, float time) {
  // An earlier node is overwritten here, not returned, which is why Replay gives it back first.
  transform = tf;
  timer = time;
  ++generation_;
}

void VFXObject::Replay(std::string_view fxName, const glm::vec3& pos) {
  if (Platform::Node* node = std::exchange(transform, nullptr)) PoolManager::RetrieveObject(node);
  Setup(fxName, pos);
}

void VFXObject::Destroy() {
  // HasDone tests strictly below zero, so 0 would not mark an effect ended early as done.
  timer = -1.0f;
  if (Platform::Node* node = std::exchange(transform, nullptr)) PoolManager::RetrieveObject(node);
  PoolManager::RetrieveVFX(this);
}

}  // namespace Ostrel::Kv
