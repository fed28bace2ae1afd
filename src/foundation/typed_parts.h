// A bag of parts keyed by their type: each part is a default-constructible type of whichever
// folder needs it, made on first use and destroyed with the bag, last-made first. It lets an
// owner low in the layers keep state for folders above it without naming them.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/owned_part.h"

namespace Ostrel::Kv {

class TypedParts {
 public:
  TypedParts() = default;
  TypedParts(const TypedParts&) = delete;
  TypedParts& operator=(const TypedParts&) = delete;
  ~TypedParts() { Clear(); }

  template <class T>
  T& Get() {
    const std::type_index key(typeid(T));
    for (auto& [type, part] : parts_)
      if (type == key) return static_cast<Platform::OwnedPart<T>*>(part.get())->value;
    auto holder = std::make_unique<Platform::OwnedPart<T>>();
    T& value = holder->value;
    parts_.emplace_back(key, std::move(holder));
    return value;
  }

  // Destroys every part, last-made first, so a part may use parts made before it as it goes.
  void Clear() {
    while (!parts_.empty()) parts_.pop_back();
  }

 private:
  std::vector<std::pair<std::type_index, std::unique_ptr<Platform::OwnedPartBase>>> parts_;
};

}  // namespace Ostrel::Kv
