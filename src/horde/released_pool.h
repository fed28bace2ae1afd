// A pool of recycled plain objects for things the area grid lists. The grid drops a dead member
// at its next rebuild; an object handed out again before that would be listed twice, once as
// the dead one and once as the new one. So an object given back becomes available again only
// from the next frame on, by which time the grid has let go of it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/pool.h"
#include "platform/core/time.h"

namespace Ostrel::Kv {

template <class T>
class ReleasedPool {
 public:
  ReleasedPool() : pool_([] { return std::make_unique<T>(); }) {}

  // An object given back in an earlier frame, or a new one.
  T* Get() {
    const int64_t frame = Platform::Time::FrameCount();
    for (std::size_t i = released_.size(); i-- > 0;) {
      if (released_[i].second == frame) continue;
      pool_.Retrieve(released_[i].first);
      released_[i] = released_.back();
      released_.pop_back();
    }
    return pool_.Get();
  }

  // Takes obj back; it waits out the current frame. Giving back twice has no effect.
  void Release(T* obj) {
    for (const auto& entry : released_)
      if (entry.first == obj) return;
    if (!IsHandedOut(obj)) return;
    released_.emplace_back(obj, Platform::Time::FrameCount());
  }

  // Objects handed out and not yet given back.
  std::size_t ActiveCount() const { return pool_.Actives().size() - released_.size(); }

 private:
  bool IsHandedOut(T* obj) const {
    for (T* active : pool_.Actives())
      if (active == obj) return true;
    return false;
  }

  Pool<T*> pool_;
  std::vector<std::pair<T*, int64_t>> released_;
};

}  // namespace Ostrel::Kv
