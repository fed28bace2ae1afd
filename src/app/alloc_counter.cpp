// The counting replacement of every form of the global operator new and delete. Only the
// `rearguard` executable links this file (see CMakeLists.txt).
#include "app/alloc_counter.h"

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

using Ostrel::Kv::App::AllocCounter::active;
using Ostrel::Kv::App::AllocCounter::calls;

// Counts the request once, however often the loop retries. The loop ends with memory, with
// bad_alloc when no handler is installed, or with whatever the handler throws.
void* Allocate(std::size_t size, std::size_t alignment) {
  // Relaxed is enough: the total orders no other memory.
  calls.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the loop would take for a failure, while operator new must
  // return a non-null pointer.
  if (size == 0) size = 1;
  for (;;) {
    // aligned_alloc wants a size that is a multiple of the alignment: 20 bytes at alignment 32
    // become 32.
    void* p = alignment <= alignof(std::max_align_t)
                  ? std::malloc(size)
                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (p) return p;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

// The nothrow forms still run the new handler; whatever it or Allocate throws becomes null here.
void* AllocateNoThrow(std::size_t size, std::size_t alignment) noexcept {
  try {
    return Allocate(size, alignment);
  } catch (...) {
    return nullptr;
  }
}

constexpr std::size_t kPlain = alignof(std::max_align_t);

// Set during static initialization. Earlier allocations already add to calls, but Count() returns
// -1 until this has run.
[[maybe_unused]] const bool kActivated = [] {
  active.store(true, std::memory_order_relaxed);
  return true;
}();

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size, kPlain);
}
void* operator new[](std::size_t size) {
  return Allocate(size, kPlain);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size, kPlain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t al) {
  return Allocate(size, static_cast<std::size_t>(al));
}
void* operator new[](std::size_t size, std::align_val_t al) {
  return Allocate(size, static_cast<std::size_t>(al));
}
void* operator new(std::size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size, static_cast<std::size_t>(al));
}
void* operator new[](std::size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size, static_cast<std::size_t>(al));
}

// Both malloc and aligned_alloc memory goes back through free, so each form of delete can ignore
// its size and alignment. None lowers calls, which counts allocations made and not blocks still
// held.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}

#endif
