/*
 * Turns a failed pool, child or component lookup into a logic_error that names what the scene
 * lacks, raised through Platform::Fail.
 */
#include "road/scene_parts.h"

#include <stdexcept>
#include <string>

#include "foundation/pool_manager.h"
#include "platform/core/fail.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {

Platform::Node* GetRequiredObject(std::string_view poolName) {
  if (Platform::Node* node = PoolManager::GetObject(poolName)) return node;
  // No return follows, so this relies on Fail not coming back.
  Platform::Fail(std::logic_error("no pool \"" + std::string(poolName) +
                                  "\": add its template to the game scene's PoolManager"));
}

Platform::Node* RequireChild(Platform::Node* node, int index) {
  if (Platform::Node* child = node->GetChild(index)) return child;
  Platform::Fail(std::logic_error("template \"" + node->Name() + "\" needs a child at index " +
                                  std::to_string(index)));
}

// Kept outside the RequireComponent template, so the message is built in one place for every
// component type.
void ThrowMissingComponent(const Platform::Node* node, std::string_view type) {
  Platform::Fail(std::logic_error("template \"" + node->Name() + "\" needs " + std::string(type)));
}

}  // namespace Ostrel::Kv
