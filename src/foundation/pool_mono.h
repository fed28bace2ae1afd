// A pool of scene objects cloned from one template. Waiting clones are inactive; Get activates a
// clone unless the entry asks to leave that to the caller (effects are moved before they show).
#pragma once

#include "foundation/pool.h"
#include "foundation/pool_object.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {

class PoolMono : public Pool<Platform::Node*> {
 public:
  // Pre-creates initObject clones, inactive and queued in creation order.
  PoolMono(int initObject, const PoolObject& poolObject);

  Platform::Node* Get() override;
  // Deactivates the node even when it was not handed out, so a stray return leaves it hidden.
  bool Retrieve(Platform::Node* entity) override;
  // Destroys every clone, handed out or waiting, then forgets them.
  void Clear() override;

  // A capped pool with `amount` clones handed out (PoolObject::capped).
  bool AtCap() const { return data.AtCap(Actives().size()); }
  Platform::Node* Oldest() const { return Actives().front(); }

  PoolObject data;
};

}  // namespace Ostrel::Kv
