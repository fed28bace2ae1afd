// A value of any default-constructible type behind one base with a virtual destructor, so an
// owner can keep parts of types it never names and destroy them in its own order.
#pragma once

namespace Ostrel::Platform {

struct OwnedPartBase {
  virtual ~OwnedPartBase() = default;
};

template <class T>
struct OwnedPart : OwnedPartBase {
  T value;
};

}  // namespace Ostrel::Platform
