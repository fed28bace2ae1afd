#include "platform/core/routine.h"

#include <array>
#include <new>
#include <vector>

#include "platform/core/fail.h"

namespace Ostrel::Platform {
namespace {

// Frames are kept by size class, in steps of kFrameStep bytes; bigger ones are not recycled.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 32;

// Set once the store is gone at exit: frames freed after that go straight back to the heap.
bool g_storeClosed = false;

// Frames of every class made with the store, and room to keep more, so that a routine rarely
// started (a trap's, a turret's) finds its frame waiting even the first time. The small classes
// hold most routines, many of them running at once.
constexpr std::size_t kSmallClasses = 4;
constexpr int kSmallFramesAhead = 128;
constexpr int kFramesAhead = 2;
constexpr std::size_t kFrameRoom = 256;

struct FrameStore {
  FrameStore() {
    for (std::size_t c = 0; c < kFrameClasses; ++c) {
      free[c].reserve(kFrameRoom);
      const int ahead = c < kSmallClasses ? kSmallFramesAhead : kFramesAhead;
      for (int i = 0; i < ahead; ++i) free[c].push_back(::operator new((c + 1) * kFrameStep));
    }
  }
  std::array<std::vector<void*>, kFrameClasses> free;
  ~FrameStore() {
    for (std::vector<void*>& frames : free)
      for (void* frame : frames) ::operator delete(frame);
    g_storeClosed = true;
  }
};

// Made with the program rather than by the first routine, which may start mid-run.
FrameStore g_store;

std::array<std::vector<void*>, kFrameClasses>& FreeFrames() {
  return g_store.free;
}

std::size_t FrameClass(std::size_t size) {
  return (size + kFrameStep - 1) / kFrameStep - 1;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t c = FrameClass(size);
  if (c >= kFrameClasses) return ::operator new(size);
  std::vector<void*>& free = FreeFrames()[c];
  if (free.empty()) return ::operator new((c + 1) * kFrameStep);
  void* frame = free.back();
  free.pop_back();
  return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t c = FrameClass(size);
  if (c >= kFrameClasses || g_storeClosed) {
    ::operator delete(frame);
    return;
  }
  std::vector<void*>& free = FreeFrames()[c];
  Catching<std::exception>([&] { free.push_back(frame); },
                           [&](const std::exception&) {
                             ::operator delete(frame);  // no room to keep it: give it back
                           });
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace Ostrel::Platform
