// The process-wide recycling pool of one kind of death or motion effect. Effects are plain timed
// objects handed to the run controller; each returns itself here from its Destroy, so a mass
// kill reuses the corpses of the last one instead of allocating.
#pragma once

#include <memory>

#include "foundation/pool.h"

namespace Ostrel::Kv {

template <class T>
Pool<T*>& EffectPool() {
  static Pool<T*> pool([] { return std::make_unique<T>(); });
  return pool;
}

}  // namespace Ostrel::Kv
