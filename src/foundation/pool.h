// A generic pool: elements handed out are listed in `actives` in hand-out order, returned ones
// wait in a first-in first-out queue and are handed out again before anything new is made.
//
// Elements are handles (usually pointers). Scene objects are owned by their scene, so their pool
// only lists them; plain objects have no other owner, so a pool built from a factory returning
// std::unique_ptr keeps every element it made alive for as long as the pool lives.
//
// Once the pool has grown to the peak number of elements in use, Get and Retrieve allocate
// nothing: the queue is a vector read from a moving head and compacted in place.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ostrel::Kv {

template <class T>
class Pool {
 public:
  using Owned = std::unique_ptr<std::remove_pointer_t<T>>;

  explicit Pool(std::function<T()> createObject) : createObject_(std::move(createObject)) {}
  explicit Pool(std::function<Owned()> makeOwned) requires std::is_pointer_v<T>
      : makeOwned_(std::move(makeOwned)) {}
  virtual ~Pool() = default;
  Pool(Pool&&) = default;
  Pool& operator=(Pool&&) = default;

  // Takes an element back. An element that is not handed out (returned already, or never from
  // this pool) is left alone, so a double return can never queue it twice. True when taken.
  virtual bool Retrieve(T entity) {
    auto it = std::find(actives_.begin(), actives_.end(), entity);
    if (it == actives_.end()) return false;
    actives_.erase(it);
    inactives_.push_back(entity);
    return true;
  }

  // The oldest waiting element, or a new one when none waits.
  virtual T Get() {
    T entity = InactiveCount() == 0 ? CreateObject() : PopInactive();
    actives_.push_back(entity);
    return entity;
  }

  // Makes elements up front until count exist, handed out and waiting together, with room to
  // list them all, so a later peak of that size allocates nothing.
  void Prewarm(std::size_t count) {
    actives_.reserve(count);
    inactives_.reserve(count);
    if constexpr (std::is_pointer_v<T>)
      if (makeOwned_) made_.reserve(count);
    while (actives_.size() + InactiveCount() < count) inactives_.push_back(CreateObject());
  }

  // Forgets every element without touching it.
  virtual void Clear() {
    actives_.clear();
    inactives_.clear();
    head_ = 0;
  }

  const std::vector<T>& Actives() const { return actives_; }
  std::size_t InactiveCount() const { return inactives_.size() - head_; }

 protected:
  T CreateObject() {
    if constexpr (std::is_pointer_v<T>) {
      if (makeOwned_) {
        made_.push_back(makeOwned_());
        return made_.back().get();
      }
    }
    return createObject_();
  }

  void PushInactive(T entity) { inactives_.push_back(entity); }

  // Waiting elements from the head of the queue to its tail.
  template <class F>
  void ForEachInactive(F&& f) const {
    for (std::size_t i = head_; i < inactives_.size(); ++i) f(inactives_[i]);
  }

 private:
  T PopInactive() {
    T entity = inactives_[head_++];
    // Compact once the consumed front outweighs the waiting rest: amortised constant time, and
    // erase keeps the capacity.
    if (head_ * 2 >= inactives_.size()) {
      inactives_.erase(inactives_.begin(), inactives_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
    return entity;
  }

  std::function<T()> createObject_;
  std::function<Owned()> makeOwned_;
  std::vector<Owned> made_;
  std::vector<T> actives_;
  std::vector<T> inactives_;
  std::size_t head_ = 0;
};

}  // namespace Ostrel::Kv
