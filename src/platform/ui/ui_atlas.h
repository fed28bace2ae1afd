// The one RGBA texture every UI image, world sprite and glyph is drawn from, so a whole pass
// needs a single texture binding. Regions are placed in a kSize square: the font's bitmap fills
// the top part (white with the glyph's coverage as alpha); sprites are packed into rows below
// it the first time they are drawn, next to a small white block that plain rectangles use.
// The texture holds only the rows in use: the font's rows that have glyphs, then the sprites'
// rows right below them, in a texture a power of two rows tall that grows as sprites join.
// The quad shader moves a region's coordinate to its stored row (Sampling) with float steps
// that are exact, so a texel is sampled as if the whole square were stored. Only the rows
// changed since the last upload need uploading again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

#include "platform/ui/font_atlas.h"
#include "platform/ui/sprite.h"

namespace Ostrel::Platform {

// Whole texture rows [first, first + count).
struct RowSpan {
  int first = 0;
  int count = 0;
};

struct AtlasRegion {
  glm::vec2 uv0{0.0f};  // top-left in texture coordinates (v down, as the rows are stored)
  glm::vec2 uv1{0.0f};
};

// What the quad shader does to a region's v to sample the stored texture: v >= 0.5 (a sprite)
// less spriteShift, then times scale. Both are powers of two or multiples of 1 / kSize, and
// every v >= 0.5 is a multiple of 2^-24, so neither step rounds.
struct AtlasSampling {
  float spriteShift = 0.0f;
  float scale = 1.0f;
};

class UiAtlas {
 public:
  static constexpr int kSize = 2048;
  // The first row of the square the sprites are packed from (v = 0.5).
  static constexpr int kSpriteTop = FontAtlas::kBitmapSize;

  UiAtlas();

  void SetFont(const FontAtlas& font);
  // The sprite's place; null sprites, and sprites that no longer fit, get the white block.
  AtlasRegion SpriteRegion(const Sprite* sprite);
  AtlasRegion White() const { return white_; }
  AtlasRegion GlyphRegion(const Glyph& glyph) const;
  // True when [uvMin, uvMax] lies inside the white block or a sprite with no see-through
  // texel: whatever filtering reads there is opaque.
  bool Opaque(glm::vec2 uvMin, glm::vec2 uvMax) const;

  // The stored row of row `row` of the square (a font row or a sprite row).
  int TextureRow(int row) const { return row < kSpriteTop ? row : row - kSpriteTop + fontRows_; }
  // The rows in use, as the texture stores them.
  int StoredRows() const;
  // The texture's rows: a power of two, at least the rows in use.
  int TextureHeight() const;
  AtlasSampling Sampling() const;
  // The rows in use, kSize RGBA8 pixels each, as the texture stores them.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // True after a change the texture has not taken yet.
  bool Dirty() const { return dirtyEnd_ > dirtyBegin_; }
  // The stored rows changed since the last upload (empty when none): all within Pixels().
  RowSpan DirtyRows() const { return {dirtyBegin_, std::max(dirtyEnd_ - dirtyBegin_, 0)}; }
  void MarkUploaded() {
    dirtyBegin_ = kSize;
    dirtyEnd_ = 0;
  }

 private:
  bool Allocate(int width, int height, glm::ivec2& at);
  AtlasRegion RegionOf(glm::ivec2 at, int width, int height) const;
  void Blit(glm::ivec2 at, int width, int height, const std::uint8_t* rgba);
  // Makes room for stored rows [first, end) and marks them for upload.
  std::uint8_t* Rows(int first, int end);
  // Gives the font `rows` stored rows, moving the sprites' rows below them.
  void ResizeFontRows(int rows);

  std::vector<std::uint8_t> pixels_;
  std::unordered_map<const Sprite*, AtlasRegion> sprites_;
  AtlasRegion white_;
  std::vector<AtlasRegion> opaque_;  // the white block and the sprites without alpha below 255
  glm::ivec2 cursor_{0, kSpriteTop};
  int rowHeight_ = 0;
  int fontRows_ = 0;
  int dirtyBegin_ = kSize;
  int dirtyEnd_ = 0;
  bool warnedFull_ = false;
};

}  // namespace Ostrel::Platform
