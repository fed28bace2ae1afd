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

  // Makes elements up front until count exist, with room to list them all, so a later peak of
  // that size allocates nothing. The made elements stand in for ones Get would make: they are
  // handed out only when nothing waits, so prewarming never changes which element Get returns.
  void Prewarm(std::size_t count) {
    Reserve(count);
    spares_.reserve(count);
    while (actives_.size() + InactiveCount() + spares_.size() - spareHead_ < count)
      spares_.push_back(MakeObject());
  }

  // Room to list count elements, handed out and waiting, without growing. The queue holds its
  // consumed front until compaction, so it needs up to twice the room.
  void Reserve(std::size_t count) {
    actives_.reserve(count);
    inactives_.reserve(2 * count);
    if constexpr (std::is_pointer_v<T>)
      if (makeOwned_) made_.reserve(count);
  }

  // Forgets every element without touching it.
  virtual void Clear() {
    actives_.clear();
    inactives_.clear();
    spares_.clear();
    spareHead_ = 0;
    head_ = 0;
  }

  const std::vector<T>& Actives() const { return actives_; }

  std::size_t InactiveCount() const { return inactives_.size() - head_; }

 protected:
  // A new element: the oldest prewarmed one while any is left, else one made now.
  T CreateObject() {
    if (spareHead_ == spares_.size()) return MakeObject();
    T entity = spares_[spareHead_++];
    if (spareHead_ == spares_.size()) {
      spares_.clear();
      spareHead_ = 0;
    }
    return entity;
  }

  void PushInactive(T entity) { inactives_.push_back(entity); }

  // Waiting elements from the head of the queue to its tail, then the prewarmed ones.
  template <class F>
  void ForEachInactive(F&& f) const {
    for (std::size_t i = head_; i < inactives_.size(); ++i) f(inactives_[i]);
    for (std::size_t i = spareHead_; i < spares_.size(); ++i) f(spares_[i]);
  }

 private:
  T MakeObject() {
    if constexpr (std::is_pointer_v<T>) {
      if (makeOwned_) {
        made_.push_back(makeOwned_());
        return made_.back().get();
      }
    }
    return createObject_();
  }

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
  std::vector<T> spares_;  // prewarmed, not handed out yet from spareHead_ on
  std::size_t spareHead_ = 0;
  std::size_t head_ = 0;
};

}  // namespace Ostrel::Kv
