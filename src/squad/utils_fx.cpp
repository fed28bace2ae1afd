/*
 * Takes an effect node from a named pool, hangs it on a soldier's node and registers a timer
 * object that ends it.
 */
#include "squad/utils_fx.h"

#include <stdexcept>
#include <string>

#include "contracts/run_services.h"
#include "foundation/pool_manager.h"
#include "platform/core/fail.h"

namespace Ostrel::Kv::Utils {

namespace {
constexpr float kUnitFxTime = 2.5f;
}

VFXObject* AddFxForUnit(Platform::Node* unitTF, std::string_view fxName) {
  Platform::Node* node = PoolManager::GetObject(fxName);
  if (!node)
    Platform::Fail(
        std::logic_error("no pool named '" + std::string(fxName) +
                         "' for a soldier effect: add a PoolObject entry for it in the scene"));
  // Parenting comes first, because the position and rotation set next are relative to the new
  // parent. The quaternion takes w first, so this one is no rotation.
  node->SetParent(unitTF, false);
  node->SetLocalPosition(glm::vec3(0.0f));
  node->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  node->SetActive(true);

  VFXObject* fx = PoolManager::GetVFX();
  fx->Setup(node, kUnitFxTime);
  RunServices::Current()->AddTimerObject(fx);
  return fx;
}

}  // namespace Ostrel::Kv::Utils
