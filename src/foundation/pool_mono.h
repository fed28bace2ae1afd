// A pool of scene objects cloned from one template. Waiting clones are inactive; Get activates a
// clone unless the entry asks to leave that to the caller (effects are moved before they show).
#pragma once

#include "foundation/pool_object.h"
#include "foundation/slot_pool.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {

class PoolMono : public SlotPool<Platform::Node> {
 public:
  // Pre-creates initObject clones, inactive and queued in creation order.
  PoolMono(int initObject, const PoolObject& poolObject);

  // The pool a clone was taken from, or nullptr for a node no pool made.
  static PoolMono* Of(const Platform::Node& node);

  Platform::Node* Get();
  // Deactivates the node even when it was not handed out, so a stray return leaves it hidden.
  bool Retrieve(Platform::Node* entity);
  // Destroys every clone, handed out or waiting, then forgets them.
  void Clear();

  // A capped pool with `amount` clones handed out (PoolObject::capped).
  bool AtCap() const { return data.AtCap(ActiveCount()); }
  Platform::Node* Oldest() const { return OldestInUse(); }

  PoolObject data;
};

}  // namespace Ostrel::Kv
