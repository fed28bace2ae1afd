// The state of the platform's services: the clock, the input, the screen size, the tweens and
// the UI event system in charge. Each engine owns one set, so a second engine in one process
// starts on a fresh clock, fresh input and no tweens, and replays a seeded run exactly. The
// services' static accessors (Time::, Input::, Screen::, Tweens::, EventSystem::Current) work
// on the set of the running engine, or on the process's own set while none runs (tools, tests).
//
// Each service keeps its state as a part of its own file, in the slot named after it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/core/owned_part.h"

namespace Ostrel::Platform {

class Services {
 public:
  enum class Slot : std::size_t { Clock, Input, Screen, Tweens, UiEvents, Count };

  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  // Parts go last-slot first, so the tweens end before the clock they read.
  ~Services() {
    for (std::size_t i = parts_.size(); i-- > 0;) parts_[i].reset();
  }

  // The part of that slot, made on first use. Each slot holds one type: its service's state.
  template <class T>
  T& Get(Slot slot) {
    std::unique_ptr<OwnedPartBase>& part = parts_[static_cast<std::size_t>(slot)];
    if (!part) part = std::make_unique<OwnedPart<T>>();
    return static_cast<OwnedPart<T>&>(*part).value;
  }

 private:
  std::array<std::unique_ptr<OwnedPartBase>, static_cast<std::size_t>(Slot::Count)> parts_;
};

// The set in charge now: the running engine's, else the process's own.
Services& CurrentServices();

}  // namespace Ostrel::Platform
