/*
 * Keeps the sprites in a map by name and defers the drawing of some until their pixels are asked
 * for. Both registering functions go through Store, which overwrites an existing sprite in place,
 * and a non-empty draw function marks pixels that are still owed. Pixels settles that debt once,
 * while scene fields reach the sprites by name through Find.
 */
#include "platform/ui/sprite.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/fail.h"

namespace Ostrel::Platform {
namespace {

// Sprites are boxed so their addresses survive rehashing and re-registration.
struct Entry {
  std::unique_ptr<Sprite> sprite;
  SpriteDrawing draw;  // set while the pixels are still to be drawn
};

std::unordered_map<std::string, Entry>& SpriteRegistry() {
  static std::unordered_map<std::string, Entry> sprites;
  return sprites;
}

void CheckSize(const Sprite& sprite, int width, int height) {
  // Negative sizes are ruled out before the cast to size_t, and the cast makes the whole product
  // size_t, not int. A 2 x 3 sprite needs 24 bytes.
  if (width < 0 || height < 0 || sprite.width != width || sprite.height != height ||
      sprite.pixels.size() != static_cast<size_t>(width) * height * 4)
    Fail(std::invalid_argument("sprite '" + sprite.name + "': expected " + std::to_string(width) +
                               " x " + std::to_string(height) + " RGBA8 pixels"));
}

const Sprite* Store(Sprite sprite, SpriteDrawing draw) {
  // The name is used as the key here, before the sprite is moved from below.
  Entry& slot = SpriteRegistry()[sprite.name];
  slot.draw = std::move(draw);
  if (slot.sprite) {
    *slot.sprite = std::move(sprite);  // images holding the old one see the new pixels
  } else {
    slot.sprite = std::make_unique<Sprite>(std::move(sprite));
  }
  return slot.sprite.get();
}

}  // namespace

namespace Sprites {

const Sprite* Register(Sprite sprite) {
  CheckSize(sprite, sprite.width, sprite.height);
  // The null drawing also cancels one left pending by an earlier registration of the same name.
  return Store(std::move(sprite), nullptr);
}

const Sprite* RegisterDrawnLater(std::string name, int width, int height, SpriteDrawing draw) {
  if (width < 0 || height < 0)
    Fail(std::invalid_argument("sprite '" + name + "': a negative size"));
  return Store(Sprite{std::move(name), width, height, {}}, std::move(draw));
}

const std::vector<std::uint8_t>& Pixels(const Sprite& sprite) {
  const auto it = SpriteRegistry().find(sprite.name);
  // The address is compared as well as the name, so a copy of a registered sprite just returns its
  // own pixels.
  if (it == SpriteRegistry().end() || it->second.sprite.get() != &sprite || !it->second.draw)
    return sprite.pixels;
  Sprite drawn = it->second.draw();
  CheckSize(drawn, sprite.width, sprite.height);
  // The entry's sprite is the very object passed in, so the reference returned below sees the new
  // pixels. Only the pixels are taken from the drawing; the registered name stays.
  it->second.sprite->pixels = std::move(drawn.pixels);
  it->second.draw = nullptr;
  return sprite.pixels;
}

const Sprite* Find(std::string_view name) {
  auto it = SpriteRegistry().find(std::string(name));
  return it == SpriteRegistry().end() ? nullptr : it->second.sprite.get();
}

}  // namespace Sprites

void FieldCodec<const Sprite*>::Read(const Sprite*& out, const SceneValue& j, FieldReader& r) {
  if (j.IsNull()) {
    out = nullptr;
    return;
  }
  if (!j.IsString()) r.Fail("expected a sprite name or null");
  const std::string& name = j.String();
  // The lookup happens while the field is read, so a sprite must be registered before a scene
  // naming it loads.
  out = Sprites::Find(name);
  if (!out) r.Fail("unknown sprite '" + name + "'");
}

}  // namespace Ostrel::Platform
