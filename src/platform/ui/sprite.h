// Named image assets for the UI: size and RGBA8 pixels, kept in a process-wide registry so scene
// files can name them. A sprite stays at the same address for the life of the process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, rows from the top
};

namespace Sprites {
// Adds or replaces the sprite of that name; fails on a pixel buffer of the wrong size.
const Sprite* Register(Sprite sprite);
const Sprite* Find(std::string_view name);  // nullptr when unknown
}  // namespace Sprites

template <>
struct FieldCodec<const Sprite*> {
  // A sprite name, or null.
  static void Read(const Sprite*& out, const SceneValue& j, FieldReader& r);
};

}  // namespace Ostrel::Platform
