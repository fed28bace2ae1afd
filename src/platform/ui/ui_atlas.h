// The one RGBA texture every UI image, world sprite and glyph is drawn from, so a whole pass
// needs a single texture binding. The font's bitmap fills the top part (white with the glyph's
// coverage as alpha); sprites are packed into rows below it the first time they are drawn,
// next to a small white block that plain rectangles use.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

#include "platform/ui/font_atlas.h"
#include "platform/ui/sprite.h"

namespace Ostrel::Platform {

struct AtlasRegion {
  glm::vec2 uv0{0.0f};  // top-left in texture coordinates (v down, as the rows are stored)
  glm::vec2 uv1{0.0f};
};

class UiAtlas {
 public:
  static constexpr int kSize = 2048;

  UiAtlas();

  void SetFont(const FontAtlas& font);
  // The sprite's place; null sprites, and sprites that no longer fit, get the white block.
  AtlasRegion SpriteRegion(const Sprite* sprite);
  AtlasRegion White() const { return white_; }
  AtlasRegion GlyphRegion(const Glyph& glyph) const;

  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // True after a change the texture has not taken yet.
  bool Dirty() const { return dirty_; }
  void MarkUploaded() { dirty_ = false; }

 private:
  bool Allocate(int width, int height, glm::ivec2& at);
  AtlasRegion RegionOf(glm::ivec2 at, int width, int height) const;
  void Blit(glm::ivec2 at, int width, int height, const std::uint8_t* rgba);

  std::vector<std::uint8_t> pixels_;
  std::unordered_map<const Sprite*, AtlasRegion> sprites_;
  AtlasRegion white_;
  glm::ivec2 cursor_{0, FontAtlas::kBitmapSize};
  int rowHeight_ = 0;
  bool dirty_ = true;
  bool warnedFull_ = false;
};

}  // namespace Ostrel::Platform
