// RGBA colour with float channels in 0..1, as scene files and materials store it.
#pragma once

namespace Ostrel::Platform {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Ostrel::Platform
