// Named image assets for the UI: size and RGBA8 pixels, kept in a process-wide registry so scene
// files can name them. A sprite stays at the same address for the life of the process. A sprite
// drawn in code can be registered with its size alone and drawn the first time its pixels are
// needed, so start-up (and a headless run, which never draws) does not pay for it.
#pragma once

#include <cstdint>
#include <functional>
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

// Draws one sprite: its name, size and pixels.
using SpriteDrawing = std::function<Sprite()>;

namespace Sprites {
// Adds or replaces the sprite of that name; fails on a pixel buffer of the wrong size.
const Sprite* Register(Sprite sprite);
// Adds or replaces the sprite of that name with width x height pixels that `draw` makes on the
// first call of Pixels; until then its pixels are empty.
const Sprite* RegisterDrawnLater(std::string name, int width, int height, SpriteDrawing draw);
// The sprite's pixels, drawn now when its drawing was left for later. Fails when the drawing
// gives another size than was registered.
const std::vector<std::uint8_t>& Pixels(const Sprite& sprite);
const Sprite* Find(std::string_view name);  // nullptr when unknown
}  // namespace Sprites

template <>
struct FieldCodec<const Sprite*> {
  // A sprite name, or null.
  static void Read(const Sprite*& out, const SceneValue& j, FieldReader& r);
};

}  // namespace Ostrel::Platform
