// Lookups the road objects cannot do without: a node from a named pool and a template's child
// by index. A missing one means the scene is broken, so it fails with an error that names it
// instead of leaving a null node to crash on later.
#pragma once

#include <string_view>

#include "platform/core/node.h"

namespace Ostrel::Kv {

// PoolManager::GetObject, but throws std::logic_error when the scene configures no such pool.
Platform::Node* GetRequiredObject(std::string_view poolName);
// node's child at index; throws std::logic_error naming the node when it has no such child.
Platform::Node* RequireChild(Platform::Node* node, int index);

[[noreturn]] void ThrowMissingComponent(const Platform::Node* node, std::string_view type);

// The component T on node; throws std::logic_error naming node and type when it has none.
template <class T>
T* RequireComponent(Platform::Node* node, std::string_view typeName) {
  if (T* component = node->GetComponent<T>()) return component;
  ThrowMissingComponent(node, typeName);
}

}  // namespace Ostrel::Kv
