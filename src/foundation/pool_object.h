// One pool entry of the scene's pool configuration: which template to clone, how many clones to
// make up front, where returned clones wait and how they are handed out.
#pragma once

#include <cstddef>

#include "platform/core/node.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Kv {

// Far above any real pool (the largest holds 520); a bigger amount is a typo, not a plan.
inline constexpr int kMaxPoolAmount = 10000;

struct PoolObject {
  Platform::Node* root = nullptr;            // returned clones wait under it
  Platform::Node* sourceTemplate = nullptr;  // its name is the pool's name
  int amount = 0;                            // clones made when the pool is built
  bool forceParent = false;                  // new clones go under root, else to the top level
  bool forceActive = false;                  // Get hands clones out inactive; caller activates
  // For what only shows (hit effects, floating numbers): with `amount` in use, the oldest one
  // showing is shown afresh instead of a clone being made, so a burst never grows the pool.
  bool capped = false;

  // Whether a capped pool with inUse handed out is at its cap.
  bool AtCap(std::size_t inUse) const {
    return capped && amount > 0 && inUse >= static_cast<std::size_t>(amount);
  }

  // A clone of sourceTemplate, named "<template> [copy]".
  Platform::Node* CreateObject() const;

  static void Describe(Platform::FieldList<PoolObject>& f);
};

}  // namespace Ostrel::Kv
