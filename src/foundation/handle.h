// Generation-checked references to recycled plain objects (zombies, soldiers, effects, overlay
// elements). A recycled object bumps its generation when it is set up again, so a Ref taken
// before reads as empty instead of pointing at whoever reuses the object now.
//
//   struct EnemyUnit : Recyclable { ... };     // call Recycle() when the object is reused
//   Ref<EnemyUnit> target = Ref(enemy);  ...  if (EnemyUnit* e = target.Get()) e->...
#pragma once

#include <cstdint>

namespace Ostrel::Kv {

class Recyclable {
 public:
  uint32_t Generation() const { return generation_; }

 protected:
  // Marks the start of a new use; every Ref to the previous use goes stale.
  void Recycle() { ++generation_; }

 private:
  uint32_t generation_ = 1;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T* object) : object_(object), generation_(object ? object->Generation() : 0) {}

  T* Get() const { return object_ && object_->Generation() == generation_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    object_ = nullptr;
    generation_ = 0;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* object_ = nullptr;
  uint32_t generation_ = 0;
};

}  // namespace Ostrel::Kv
