// The session's pool of one kind of plain object (soldiers, zombies, road objects, effects):
// objects are made on demand, kept alive by the pool and reused by later scenes. T names its
// pool with a kPoolName, which also finds its cap in the scene's pool settings (PoolCapacities);
// SettleFrames is the pool's wait before a returned object is reused.
// Each kind has one accessor that fixes SettleFrames, so two pools of one kind never exist.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/game_session.h"
#include "foundation/pool_capacity.h"
#include "foundation/slot_pool.h"

namespace Ostrel::Kv {

template <class T, int64_t SettleFrames = 0>
struct SessionPoolPart {
  SlotPool<T> pool{T::kPoolName, [] { return std::make_unique<T>(); },
                   PoolCapacities::Of(T::kPoolName), SettleFrames};
};

template <class T, int64_t SettleFrames = 0>
SlotPool<T>& SessionPool() {
  return GameSession::Current().Part<SessionPoolPart<T, SettleFrames>>().pool;
}

}  // namespace Ostrel::Kv
