#include "platform/ui/sprite.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/fail.h"

namespace Ostrel::Platform {
namespace {

// Sprites are boxed so their addresses survive rehashing and re-registration.
std::unordered_map<std::string, std::unique_ptr<Sprite>>& Registry() {
  static std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
  return sprites;
}

}  // namespace

namespace Sprites {

const Sprite* Register(Sprite sprite) {
  if (sprite.width < 0 || sprite.height < 0 ||
      sprite.pixels.size() != static_cast<size_t>(sprite.width) * sprite.height * 4)
    Fail(std::invalid_argument("sprite '" + sprite.name + "': expected " +
                               std::to_string(sprite.width) + " x " +
                               std::to_string(sprite.height) + " RGBA8 pixels"));
  auto& slot = Registry()[sprite.name];
  if (slot) {
    *slot = std::move(sprite);  // images holding the old one see the new pixels
  } else {
    slot = std::make_unique<Sprite>(std::move(sprite));
  }
  return slot.get();
}

const Sprite* Find(std::string_view name) {
  auto it = Registry().find(std::string(name));
  return it == Registry().end() ? nullptr : it->second.get();
}

}  // namespace Sprites

void FieldCodec<const Sprite*>::Read(const Sprite*& out, const SceneValue& j, FieldReader& r) {
  if (j.IsNull()) {
    out = nullptr;
    return;
  }
  if (!j.IsString()) r.Fail("expected a sprite name or null");
  const std::string& name = j.String();
  out = Sprites::Find(name);
  if (!out) r.Fail("unknown sprite '" + name + "'");
}

}  // namespace Ostrel::Platform
