// Counts calls of the global operator new, for the benchmark's allocations per tick. The counting
// replacement lives in alloc_counter.cpp, which only the `rearguard` executable links, and which
// stands aside under the sanitizers (they bring their own allocator). Anything else that reads
// the count sees -1: nothing counts there.
#pragma once

#include <atomic>
#include <cstdint>

namespace Ostrel::Kv::App::AllocCounter {

inline std::atomic<bool> active{false};
inline std::atomic<int64_t> calls{0};

// Allocations so far, or -1 when no counting replacement is linked.
inline int64_t Count() {
  return active.load(std::memory_order_relaxed) ? calls.load(std::memory_order_relaxed) : -1;
}

}  // namespace Ostrel::Kv::App::AllocCounter
