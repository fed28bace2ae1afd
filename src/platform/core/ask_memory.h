// Asking the memory for what a loop will read a few steps on: objects spread over the heap are
// then fetched side by side instead of each read waiting on the one before. A hint only: no
// result depends on it, and where the processor has no such instruction it does nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Ostrel::Platform::Memory {

inline constexpr std::size_t kCacheLine = 64;

// Every cache line holding any of the `bytes` bytes from p on (an object seldom starts a line).
inline void AskFor(const void* p, std::size_t bytes = 1) {
  const auto from = reinterpret_cast<std::uintptr_t>(p);
  for (std::uintptr_t line = from & ~std::uintptr_t{kCacheLine - 1}; line < from + bytes;
       line += kCacheLine)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace Ostrel::Platform::Memory
