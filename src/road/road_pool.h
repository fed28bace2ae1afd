// Recycles the plain road objects of a run (gates, moving boxes, mines). Objects are made on
// demand and kept alive by the pool; a released object is handed out again only once
// `settleFrames` frame ticks have begun since its release, so a registry that still lists parts
// of it (the grid drops dead members at its next rebuild) has let go first. ReclaimAll takes
// back whatever a finished run left handed out; the run controller calls it for a new run, with
// room for as many objects as the scene's pool of their nodes holds, so a run allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/time.h"

namespace Ostrel::Kv {

template <class T>
class RoadPool {
 public:
  explicit RoadPool(int64_t settleFrames = 0) : settleFrames_(settleFrames) {}

  // The longest-released object that has settled, or a new one (one made up front while any
  // is left: those stand in for new ones, so making them never changes what Take returns).
  T* Take() {
    const int64_t now = Platform::Time::FrameCount();
    for (std::size_t i = 0; i < free_.size(); ++i) {
      if (now - free_[i].releasedFrame < settleFrames_) break;  // later entries are younger
      T* object = free_[i].object;
      free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(i));
      return object;
    }
    if (used_ == made_.size()) made_.push_back(std::make_unique<T>());
    return made_[used_++].get();
  }

  void Release(T* object) { free_.push_back({object, Platform::Time::FrameCount()}); }

  // Every object handed out so far becomes free at once; pointers held by an old run go stale.
  // Objects are then made up front until room exist, with room to list them all as free.
  void ReclaimAll(std::size_t room = 0) {
    free_.clear();
    for (std::size_t i = 0; i < used_; ++i) free_.push_back({made_[i].get(), kLongAgo});
    made_.reserve(room);
    free_.reserve(room);
    while (made_.size() < room) made_.push_back(std::make_unique<T>());
  }

  // Every object made, handed out or not.
  template <class F>
  void ForEachMade(F&& f) {
    for (auto& object : made_) f(*object);
  }

  // Objects handed out at least once.
  std::size_t MadeCount() const { return used_; }
  std::size_t FreeCount() const { return free_.size(); }

 private:
  static constexpr int64_t kLongAgo = INT64_MIN / 2;
  struct Entry {
    T* object;
    int64_t releasedFrame;
  };

  int64_t settleFrames_;
  std::vector<std::unique_ptr<T>> made_;  // handed out at least once first, then made up front
  std::size_t used_ = 0;
  std::vector<Entry> free_;  // release order: oldest first
};

}  // namespace Ostrel::Kv
