/*
 * Packs the font bitmap, the sprites and a white block into one RGBA image and records which rows
 * changed. Regions are given in coordinates of a fixed square, while pixels_ holds just the font's
 * used rows followed directly by the sprite rows; TextureRow and Sampling translate between the
 * two. SpriteRegion places a sprite on first use through Allocate and Blit, and writes go through
 * Rows, which grows the storage and widens the dirty span.
 */
#include "platform/ui/ui_atlas.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace Ostrel::Platform {
namespace {
// Gaps between packed images keep linear filtering from bleeding a neighbour in.
constexpr int kPadding = 2;
constexpr int kWhiteSize = 4;
constexpr std::size_t kRowBytes = static_cast<std::size_t>(UiAtlas::kSize) * 4;
}  // namespace

UiAtlas::UiAtlas() {
  // Room for every row at once: the rows in use grow without moving the ones already written.
  // Untouched, the reserved memory costs nothing.
  pixels_.reserve(static_cast<std::size_t>(kSize) * kRowBytes);
  const std::vector<std::uint8_t> white(kWhiteSize * kWhiteSize * 4, 255);
  glm::ivec2 at{0};
  // The atlas is still empty, so this cannot fail. It gives at = (1, 1025), which puts the middle
  // at (3, 1027) / 2048.
  Allocate(kWhiteSize, kWhiteSize, at);
  Blit(at, kWhiteSize, kWhiteSize, white.data());
  // Sample the block's middle so filtering never reaches its edge.
  const glm::vec2 mid = (glm::vec2(at) + glm::vec2(kWhiteSize * 0.5f)) / static_cast<float>(kSize);
  white_ = {mid, mid};
  opaque_.push_back(white_);
}

void UiAtlas::SetFont(const FontAtlas& font) {
  const std::vector<std::uint8_t>& bitmap = font.Bitmap();
  if (bitmap.empty()) return;
  // The font's rows must have their new size before they are written, or the loop would overwrite
  // sprite rows.
  ResizeFontRows(font.UsedRows());
  std::uint8_t* rows = Rows(0, fontRows_);
  for (int y = 0; y < fontRows_; ++y)
    for (int x = 0; x < kSize; ++x) {
      std::uint8_t* p =
          &rows[static_cast<std::size_t>(y) * kRowBytes + static_cast<std::size_t>(x) * 4];
      const bool inBitmap = x < FontAtlas::kBitmapSize;
      // Glyphs are white with coverage in alpha. The bitmap is narrower than the square, so the
      // columns to its right are cleared.
      p[0] = p[1] = p[2] = inBitmap ? 255 : 0;
      p[3] = inBitmap ? bitmap[static_cast<std::size_t>(y) * FontAtlas::kBitmapSize + x] : 0;
    }
}

void UiAtlas::ResizeFontRows(int rows) {
  if (rows == fontRows_) return;
  // This is the end of the old font rows, where the sprite rows start. Growing from 10 to 14 rows
  // inserts four here, and shrinking erases the rows just before it. Regions already handed out
  // stay valid, because they refer to the square and not to stored rows.
  const auto from = pixels_.begin() + static_cast<std::ptrdiff_t>(fontRows_ * kRowBytes);
  if (rows > fontRows_)
    pixels_.insert(from, static_cast<std::size_t>(rows - fontRows_) * kRowBytes, 0);
  else
    pixels_.erase(pixels_.begin() + static_cast<std::ptrdiff_t>(rows * kRowBytes), from);
  fontRows_ = rows;
  // The sprites' rows moved: all of it is sent again.
  Rows(0, StoredRows());
}

int UiAtlas::StoredRows() const {
  return static_cast<int>(pixels_.size() / kRowBytes);
}

int UiAtlas::TextureHeight() const {
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(StoredRows(), 1))));
}

// With 300 font rows the shift is 724 / 2048, so a sprite row at v = 1025 / 2048 moves to 301 /
// 2048. If 700 rows are stored the texture is 1024 tall and the scale 2, giving 301 / 1024. Adding
// a sprite or changing the font can change both values, so read them again afterwards.
AtlasSampling UiAtlas::Sampling() const {
  return {static_cast<float>(kSpriteTop - fontRows_) / static_cast<float>(kSize),
          static_cast<float>(kSize) / static_cast<float>(TextureHeight())};
}

AtlasRegion UiAtlas::SpriteRegion(const Sprite* sprite) {
  if (!sprite || sprite->width <= 0 || sprite->height <= 0) return white_;
  if (auto it = sprites_.find(sprite); it != sprites_.end()) return it->second;
  glm::ivec2 at{0};
  // Space is claimed before the pixels are requested, so a sprite that does not fit never triggers
  // its deferred drawing.
  if (!Allocate(sprite->width, sprite->height, at)) {
    if (!warnedFull_)
      std::fprintf(stderr, "rearguard: the UI atlas is full; sprite %s drawn plain\n",
                   sprite->name.c_str());
    warnedFull_ = true;
    return white_;
  }
  const std::vector<std::uint8_t>& pixels = Sprites::Pixels(*sprite);
  Blit(at, sprite->width, sprite->height, pixels.data());
  // Half a texel in from the edge, so a stretched sprite never filters in the empty gap.
  AtlasRegion region = RegionOf(at, sprite->width, sprite->height);
  // A sprite 10 texels wide at x = 11 is sampled from 11.5 to 20.5, the centres of its outer
  // texels.
  const glm::vec2 half(0.5f / static_cast<float>(kSize));
  region.uv0 += half;
  region.uv1 -= half;
  bool opaque = true;
  for (std::size_t alpha = 3; alpha < pixels.size() && opaque; alpha += 4)
    opaque = pixels[alpha] == 255;
  if (opaque) opaque_.push_back(region);
  return sprites_[sprite] = region;
}

bool UiAtlas::Opaque(glm::vec2 uvMin, glm::vec2 uvMax) const {
  // The rectangle must fit inside a single region; one spanning two opaque sprites would cross the
  // gap between them.
  return std::any_of(opaque_.begin(), opaque_.end(), [&](const AtlasRegion& r) {
    return uvMin.x >= r.uv0.x && uvMin.y >= r.uv0.y && uvMax.x <= r.uv1.x && uvMax.y <= r.uv1.y;
  });
}

AtlasRegion UiAtlas::GlyphRegion(const Glyph& glyph) const {
  // The bitmap sits at the square's top-left corner, so glyph texels serve as atlas texels
  // unchanged.
  return RegionOf(glyph.texel0, glyph.texel1.x - glyph.texel0.x, glyph.texel1.y - glyph.texel0.y);
}

// Fills a row from left to right and starts the next below the tallest image so far. After the
// white block the cursor is at (6, 1024); a 100 x 50 sprite then goes to (7, 1025), leaving the
// cursor at x = 108 and the row 52 high. On failure `at` is left untouched.
bool UiAtlas::Allocate(int width, int height, glm::ivec2& at) {
  if (width + kPadding > kSize) return false;
  if (cursor_.x + width + kPadding > kSize) {
    cursor_ = {0, cursor_.y + rowHeight_};
    rowHeight_ = 0;
  }
  if (cursor_.y + height + kPadding > kSize) return false;
  at = cursor_ + glm::ivec2(kPadding / 2);
  cursor_.x += width + kPadding;
  rowHeight_ = std::max(rowHeight_, height + kPadding);
  return true;
}

AtlasRegion UiAtlas::RegionOf(glm::ivec2 at, int width, int height) const {
  const float size = static_cast<float>(kSize);
  return {glm::vec2(at) / size, glm::vec2(at + glm::ivec2(width, height)) / size};
}

void UiAtlas::Blit(glm::ivec2 at, int width, int height, const std::uint8_t* rgba) {
  const int first = TextureRow(at.y);
  std::uint8_t* rows = Rows(first, first + height);
  for (int y = 0; y < height; ++y)
    std::memcpy(&rows[static_cast<std::size_t>(y) * kRowBytes + static_cast<std::size_t>(at.x) * 4],
                rgba + static_cast<std::size_t>(y) * width * 4,
                static_cast<std::size_t>(width) * 4);
}

std::uint8_t* UiAtlas::Rows(int first, int end) {
  if (pixels_.size() < static_cast<std::size_t>(end) * kRowBytes)
    pixels_.resize(static_cast<std::size_t>(end) * kRowBytes, 0);
  // The dirty rows are one span, so changes to rows 1 to 5 and 301 to 351 mark everything between
  // as well. The empty state, begin kSize and end 0, lets min and max work without a special case.
  dirtyBegin_ = std::min(dirtyBegin_, first);
  dirtyEnd_ = std::max(dirtyEnd_, end);
  return &pixels_[static_cast<std::size_t>(first) * kRowBytes];
}

}  // namespace Ostrel::Platform
