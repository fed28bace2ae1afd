// The one RGBA texture every UI image, world sprite and glyph is drawn from, so a whole pass
// needs a single texture binding. The font's bitmap fills the top part (white with the glyph's
// coverage as alpha); sprites are packed into rows below it the first time they are drawn,
// next to a small white block that plain rectangles use. Only the rows in use are stored, and
// only the rows changed since the last upload need uploading again.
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

class UiAtlas {
 public:
  static constexpr int kSize = 2048;

  UiAtlas();

  void SetFont(const FontAtlas& font);
  // The sprite's place; null sprites, and sprites that no longer fit, get the white block.
  AtlasRegion SpriteRegion(const Sprite* sprite);
  AtlasRegion White() const { return white_; }
  AtlasRegion GlyphRegion(const Glyph& glyph) const;

  // The rows in use from the top, kSize RGBA8 pixels each; the rows below are empty.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // True after a change the texture has not taken yet.
  bool Dirty() const { return dirtyEnd_ > dirtyBegin_; }
  // The rows changed since the last upload (empty when none): all within Pixels().
  RowSpan DirtyRows() const { return {dirtyBegin_, std::max(dirtyEnd_ - dirtyBegin_, 0)}; }
  void MarkUploaded() {
    dirtyBegin_ = kSize;
    dirtyEnd_ = 0;
  }

 private:
  bool Allocate(int width, int height, glm::ivec2& at);
  AtlasRegion RegionOf(glm::ivec2 at, int width, int height) const;
  void Blit(glm::ivec2 at, int width, int height, const std::uint8_t* rgba);
  // Makes room for rows [first, end) and marks them for upload.
  std::uint8_t* Rows(int first, int end);

  std::vector<std::uint8_t> pixels_;
  std::unordered_map<const Sprite*, AtlasRegion> sprites_;
  AtlasRegion white_;
  glm::ivec2 cursor_{0, FontAtlas::kBitmapSize};
  int rowHeight_ = 0;
  int dirtyBegin_ = kSize;
  int dirtyEnd_ = 0;
  bool warnedFull_ = false;
};

}  // namespace Ostrel::Platform
