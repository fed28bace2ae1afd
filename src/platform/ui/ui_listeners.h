// The handlers of a UI event (a click, a value change). They are attached by code at run time,
// so a cloned control starts with none: copying a Listeners gives an empty one.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Ostrel::Platform {

template <class... Args>
class Listeners {
 public:
  Listeners() = default;
  Listeners(const Listeners&) {}
  Listeners& operator=(const Listeners&) = delete;

  void Add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void Clear() { handlers_.clear(); }

  // Runs the handlers attached when the call starts; a handler may add or remove handlers. The
  // snapshot lives in storage kept between calls (handlers capture little, so their copies stay
  // inside the function objects), so a click allocates nothing once warm. A call made from a
  // handler of the same event takes a snapshot of its own.
  void Invoke(Args... args) const {
    if (invoking_) {
      const std::vector<std::function<void(Args...)>> snapshot = handlers_;
      for (const auto& h : snapshot) h(args...);
      return;
    }
    struct Guard {
      const Listeners& l;
      ~Guard() {
        l.snapshot_.clear();
        l.invoking_ = false;
      }
    } guard{*this};
    invoking_ = true;
    snapshot_ = handlers_;
    for (const auto& h : snapshot_) h(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
  mutable std::vector<std::function<void(Args...)>> snapshot_;
  mutable bool invoking_ = false;
};

}  // namespace Ostrel::Platform
