// A bag of parts keyed by their type: each part is a default-constructible type of whichever
// folder needs it, made on first use and destroyed with the bag, last-made first. It lets an
// owner low in the layers keep state for folders above it without naming them.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/owned_part.h"

namespace Ostrel::Kv {

class TypedParts {
 public:
  TypedParts() = default;
  TypedParts(const TypedParts&) = delete;
  TypedParts& operator=(const TypedParts&) = delete;
  ~TypedParts() { Clear(); }

  // A look-up is an index and a load: parts are asked for in the hottest loops (every zombie
  // asks for the run every frame).
  template <class T>
  T& Get() {
    const std::size_t id = IdOf<T>();
    if (id >= byId_.size()) byId_.resize(id + 1, nullptr);
    if (!byId_[id]) {
      auto holder = std::make_unique<Platform::OwnedPart<T>>();
      byId_[id] = holder.get();
      made_.push_back(std::move(holder));
    }
    return static_cast<Platform::OwnedPart<T>*>(byId_[id])->value;
  }

  // Destroys every part, last-made first, so a part may use parts made before it as it goes.
  void Clear() {
    while (!made_.empty()) {
      std::unique_ptr<Platform::OwnedPartBase> last = std::move(made_.back());
      made_.pop_back();
      for (auto& slot : byId_)
        if (slot == last.get()) slot = nullptr;
    }
  }

 private:
  // Every part type gets a small number of its own, the first time any bag is asked for it.
  static std::size_t NextId() {
    static std::atomic<std::size_t> next{0};
    return next++;
  }
  template <class T>
  static std::size_t IdOf() {
    static const std::size_t id = NextId();
    return id;
  }

  std::vector<Platform::OwnedPartBase*> byId_;
  std::vector<std::unique_ptr<Platform::OwnedPartBase>> made_;
};

}  // namespace Ostrel::Kv
