// The one pool of the game: objects live in numbered slots, each slot with a generation that
// moves on whenever the slot is handed out, so a SlotId taken before reads as stale afterwards.
//
// Hand-out order: the longest-waiting returned object first (a first-in first-out free list,
// threaded through the slots, O(1) both ways); when none waits, the oldest slot made ahead and
// never handed out; else a new slot. A pool built with settleFrames > 0 hands a returned object
// out again only once that many frame ticks have begun since its return, so a registry that
// still lists it (the horde grid drops dead members at its next rebuild) has let go first.
//
// Every object carries a link to its pool and slot (PoolLinkOf), which makes Retrieve O(1) and
// lets a double return or an object of another pool be told apart and ignored.
//
// A pool built from a std::unique_ptr factory owns its objects; one built from a raw-pointer
// factory only lists them (scene nodes belong to their scene). A capacity of 0 lets the pool
// grow without bound; otherwise making one slot more throws, naming the pool to enlarge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/fail.h"
#include "platform/core/pool_link.h"
#include "platform/core/time.h"

namespace Ostrel::Kv {

struct SlotId {
  uint32_t index = Platform::PoolLink::kNoSlot;
  uint32_t generation = 0;
  friend bool operator==(const SlotId&, const SlotId&) = default;
};

// The base of pooled plain objects: it holds the link its pool sets. Copying an object copies
// its state, never its place in a pool.
class Pooled {
 public:
  Pooled() = default;
  Pooled(const Pooled&) {}
  Pooled& operator=(const Pooled&) { return *this; }

  friend Platform::PoolLink& PoolLinkOf(Pooled& object) { return object.poolLink_; }
  friend const Platform::PoolLink& PoolLinkOf(const Pooled& object) { return object.poolLink_; }

 protected:
  ~Pooled() = default;

 private:
  Platform::PoolLink poolLink_;
};

template <class T>
class SlotPool {
 public:
  using Owned = std::unique_ptr<T>;

  SlotPool(std::string name, std::function<Owned()> makeOwned, std::size_t capacity = 0,
           int64_t settleFrames = 0)
      : name_(std::move(name)),
        makeOwned_(std::move(makeOwned)),
        capacity_(capacity),
        settleFrames_(settleFrames) {}
  SlotPool(std::string name, std::function<T*()> makeListed, std::size_t capacity = 0,
           int64_t settleFrames = 0)
      : name_(std::move(name)),
        makeListed_(std::move(makeListed)),
        capacity_(capacity),
        settleFrames_(settleFrames) {}
  // Objects link back to the pool by address, so a pool never moves.
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  const std::string& Name() const { return name_; }

  T* Get() {
    uint32_t index;
    if (head_ != kNone && IsSettled(slots_[head_])) {
      index = head_;
      head_ = slots_[index].next;
      if (head_ == kNone) tail_ = kNone;
    } else if (fresh_ < slots_.size()) {
      index = fresh_++;
    } else {
      index = MakeSlot();
      fresh_ = slots_.size();
    }
    Slot& slot = slots_[index];
    slot.inUse = true;
    ++slot.generation;
    ++inUse_;
    LinkInUse(index);
    return slot.object;
  }

  // Takes an object back. One not handed out by this pool (returned already, or from
  // elsewhere) is left alone, so it can never wait twice. True when taken.
  bool Retrieve(T* object) {
    if (!object) return false;
    const Platform::PoolLink& link = PoolLinkOf(*object);
    if (link.pool != this || link.slot >= slots_.size()) return false;
    Slot& slot = slots_[link.slot];
    if (!slot.inUse || slot.object != object) return false;
    slot.inUse = false;
    --inUse_;
    UnlinkInUse(link.slot);
    PushFree(link.slot, Platform::Time::FrameCount());
    return true;
  }

  // Makes slots until count exist, so a later peak of that size makes nothing. They stand in
  // for slots Get would make: handed out only when nothing returned waits.
  void Prewarm(std::size_t count) {
    Reserve(count);
    while (slots_.size() < count) MakeSlot();
  }

  // Makes count slots that wait as if returned long ago, in the order made: the first ones a
  // new pool hands out. For a pool not used yet.
  void Fill(std::size_t count) {
    Reserve(slots_.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
      const uint32_t index = MakeSlot();
      fresh_ = slots_.size();
      PushFree(index, kLongAgo);
    }
  }

  void Reserve(std::size_t count) {
    slots_.reserve(count);
    if (makeOwned_) owned_.reserve(count);
  }

  // Every slot handed out so far waits again at once, in the order made, and every SlotId handed
  // out goes stale; for objects a finished run left handed out. Slots made ahead stay so, and
  // more are made ahead until `room` exist, so a run that needs no more allocates none.
  void ReclaimAll(std::size_t room = 0) {
    head_ = tail_ = kNone;
    useHead_ = useTail_ = kNone;
    inUse_ = 0;
    for (uint32_t i = 0; i < fresh_; ++i) {
      if (slots_[i].inUse) ++slots_[i].generation;
      slots_[i].inUse = false;
      slots_[i].prevInUse = slots_[i].nextInUse = kNone;
      PushFree(i, kLongAgo);
    }
    Prewarm(room);
  }

  // Forgets every slot (and the objects it owns); links of listed objects go stale with it.
  void Clear() {
    slots_.clear();
    owned_.clear();
    fresh_ = inUse_ = 0;
    head_ = tail_ = kNone;
    useHead_ = useTail_ = kNone;
  }

  // The object in that slot while the id is current, else nullptr.
  T* Find(SlotId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.inUse && slot.generation == id.generation ? slot.object : nullptr;
  }
  // The id of a handed-out object of this pool; an empty id for anything else.
  SlotId IdOf(const T* object) const {
    const Platform::PoolLink& link = PoolLinkOf(*object);
    if (link.pool != this || link.slot >= slots_.size() || !slots_[link.slot].inUse) return {};
    return {link.slot, slots_[link.slot].generation};
  }

  // Every object made, handed out or not, in the order made.
  template <class F>
  void ForEach(F&& f) const {
    for (const Slot& slot : slots_) f(slot.object);
  }

  std::size_t ActiveCount() const { return inUse_; }
  // The object handed out longest ago and not returned, or nullptr; for a pool of what only
  // shows, which shows its oldest afresh rather than growing.
  T* OldestInUse() const { return useHead_ == kNone ? nullptr : slots_[useHead_].object; }
  // The objects handed out and not returned, the longest out first, until f answers true.
  template <class F>
  T* FindInUse(F&& f) const {
    for (uint32_t i = useHead_; i != kNone; i = slots_[i].nextInUse)
      if (f(slots_[i].object)) return slots_[i].object;
    return nullptr;
  }
  // Returned and waiting; slots made ahead and never handed out do not count.
  std::size_t InactiveCount() const { return fresh_ - inUse_; }
  std::size_t MadeCount() const { return slots_.size(); }

 private:
  static constexpr uint32_t kNone = Platform::PoolLink::kNoSlot;
  static constexpr int64_t kLongAgo = INT64_MIN / 2;

  struct Slot {
    T* object;
    uint32_t generation = 0;
    uint32_t next = kNone;
    int64_t freedFrame = kLongAgo;
    bool inUse = false;
    uint32_t prevInUse = kNone;  // the in-use list, in hand-out order
    uint32_t nextInUse = kNone;
  };

  bool IsSettled(const Slot& slot) const {
    return Platform::Time::FrameCount() - slot.freedFrame >= settleFrames_;
  }

  uint32_t MakeSlot() {
    if (capacity_ != 0 && slots_.size() >= capacity_)
      Platform::Fail(
          std::length_error("pool '" + name_ + "' is full at " + std::to_string(capacity_) +
                            " objects; raise its capacity in the scene's pool settings"));
    T* object;
    if (makeOwned_) {
      owned_.push_back(makeOwned_());
      object = owned_.back().get();
    } else {
      object = makeListed_();
    }
    const auto index = static_cast<uint32_t>(slots_.size());
    Platform::PoolLink& link = PoolLinkOf(*object);
    link.pool = this;
    link.slot = index;
    slots_.push_back(Slot{object});
    return index;
  }

  void LinkInUse(uint32_t index) {
    Slot& slot = slots_[index];
    slot.prevInUse = useTail_;
    slot.nextInUse = kNone;
    if (useTail_ == kNone) {
      useHead_ = index;
    } else {
      slots_[useTail_].nextInUse = index;
    }
    useTail_ = index;
  }

  void UnlinkInUse(uint32_t index) {
    Slot& slot = slots_[index];
    (slot.prevInUse == kNone ? useHead_ : slots_[slot.prevInUse].nextInUse) = slot.nextInUse;
    (slot.nextInUse == kNone ? useTail_ : slots_[slot.nextInUse].prevInUse) = slot.prevInUse;
    slot.prevInUse = slot.nextInUse = kNone;
  }

  void PushFree(uint32_t index, int64_t frame) {
    Slot& slot = slots_[index];
    slot.freedFrame = frame;
    slot.next = kNone;
    if (tail_ == kNone) {
      head_ = index;
    } else {
      slots_[tail_].next = index;
    }
    tail_ = index;
  }

  std::string name_;
  std::function<Owned()> makeOwned_;
  std::function<T*()> makeListed_;
  std::size_t capacity_;
  int64_t settleFrames_;
  std::vector<Owned> owned_;
  std::vector<Slot> slots_;
  std::size_t fresh_ = 0;  // slots from here on were made ahead and never handed out
  std::size_t inUse_ = 0;
  uint32_t head_ = kNone;  // the free list, oldest return first
  uint32_t tail_ = kNone;
  uint32_t useHead_ = kNone;  // the in-use list, longest out first
  uint32_t useTail_ = kNone;
};

}  // namespace Ostrel::Kv
