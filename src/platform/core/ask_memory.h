// Asking the memory for what a loop will read a few steps on: objects spread over the heap are
// then fetched side by side instead of each read waiting on the one before. A hint only: no
// result depends on it, and where the processor has no such instruction it does nothing.
#pragma once

#include <cstddef>

namespace Ostrel::Platform::Memory {

inline constexpr std::size_t kCacheLine = 64;

// The cache lines of the first `bytes` bytes at p (one line unless asked for more).
inline void AskFor(const void* p, std::size_t bytes = kCacheLine) {
  const char* const at = static_cast<const char*>(p);
  for (std::size_t offset = 0; offset < bytes; offset += kCacheLine)
    __builtin_prefetch(at + offset);
}

}  // namespace Ostrel::Platform::Memory
