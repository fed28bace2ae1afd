// Systems number touches with arbitrary ids (SDL's 64-bit finger ids, the browser's pointer
// ids); the game wants small ids that stay put while a finger is down, lowest free first, as
// phones number them. Fingers beyond the table are ignored.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace Ostrel::Platform::Backend {

template <class SystemId>
class FingerIds {
 public:
  static constexpr size_t kMaxFingers = 10;

  // The game's id for a finger that went down; -1 when every id is taken.
  int Acquire(SystemId finger) {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (!slots_[i]) {
        slots_[i] = finger;
        return static_cast<int>(i);
      }
    return -1;
  }
  // The game's id of a finger that is down; -1 for one it never got.
  int Find(SystemId finger) const {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i] && *slots_[i] == finger) return static_cast<int>(i);
    return -1;
  }
  void Release(int id) { slots_[static_cast<size_t>(id)].reset(); }

 private:
  std::array<std::optional<SystemId>, kMaxFingers> slots_{};
};

}  // namespace Ostrel::Platform::Backend
