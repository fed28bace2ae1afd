/*
 * Ties a coroutine frame's life to one owning Routine; an exception escaping the body terminates
 * the program.
 */
#include "platform/routine.h"

#include <exception>

namespace Ostrel::Platform {

void Routine::promise_type::unhandled_exception() { std::terminate(); }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // Emptying other keeps the frame from being destroyed twice.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace Ostrel::Platform
