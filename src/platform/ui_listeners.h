// The handlers of a UI event (a click, a value change). They are attached by code at run time,
// so a cloned control starts with none: copying a Listeners gives an empty one.
#pragma once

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

  // Runs the handlers attached when the call starts; a handler may add or remove handlers.
  void Invoke(Args... args) const {
    const std::vector<std::function<void(Args...)>> snapshot = handlers_;
    for (const auto& h : snapshot) h(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace Ostrel::Platform
