// Where a pooled object sits: the pool that handed it out and its slot there. Only that pool
// writes it, so an object carries the way back to its pool instead of being looked up.
#pragma once

#include <cstdint>

namespace Ostrel::Platform {

struct PoolLink {
  static constexpr uint32_t kNoSlot = UINT32_MAX;
  const void* pool = nullptr;
  uint32_t slot = kNoSlot;
};

}  // namespace Ostrel::Platform
