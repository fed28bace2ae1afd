#include "platform/ui/ui_atlas.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/paths.h"

namespace Ostrel::Platform {
namespace {

// The rows a GL upload sends must hold every change and lie within the stored pixels.
void ExpectUploadCovers(const UiAtlas& atlas, int first, int end) {
  ASSERT_TRUE(atlas.Dirty());
  const RowSpan rows = atlas.DirtyRows();
  EXPECT_LE(rows.first, first);
  EXPECT_GE(rows.first + rows.count, end);
  EXPECT_GE(atlas.Pixels().size(),
            static_cast<std::size_t>(rows.first + rows.count) * UiAtlas::kSize * 4);
}

// The stored red value of the region's first texel.
int StoredRed(const UiAtlas& atlas, const AtlasRegion& region) {
  const int row = atlas.TextureRow(static_cast<int>(region.uv0.y * UiAtlas::kSize));
  const auto column = static_cast<std::size_t>(region.uv0.x * UiAtlas::kSize);
  return atlas.Pixels()[(static_cast<std::size_t>(row) * UiAtlas::kSize + column) * 4];
}

// What the quad shader computes for v, in texels of the stored texture.
float StoredTexel(const UiAtlas& atlas, float v) {
  const AtlasSampling s = atlas.Sampling();
  const float moved = v >= 0.5f ? v - s.spriteShift : v;
  return moved * s.scale * static_cast<float>(atlas.TextureHeight());
}

TEST(UiAtlasTest, OnlyTheRowsASpriteTookAreUploadedAgain) {
  UiAtlas atlas;
  ExpectUploadCovers(atlas, 1, 5);  // the white block, first of the sprites' rows
  atlas.MarkUploaded();
  EXPECT_FALSE(atlas.Dirty());
  EXPECT_EQ(atlas.DirtyRows().count, 0);

  const Sprite sprite{"atlasTestSprite", 3, 5, std::vector<std::uint8_t>(3 * 5 * 4, 200)};
  const AtlasRegion region = atlas.SpriteRegion(&sprite);
  const int top = atlas.TextureRow(static_cast<int>(region.uv0.y * UiAtlas::kSize));
  ExpectUploadCovers(atlas, top, top + 5);
  EXPECT_LE(atlas.DirtyRows().count, 5 + 2);  // the sprite's rows and its padding, no more
  EXPECT_EQ(StoredRed(atlas, region), 200);

  atlas.MarkUploaded();
  atlas.SpriteRegion(&sprite);  // already packed: nothing new to send
  EXPECT_FALSE(atlas.Dirty());
}

// The texture holds the font's rows and the sprites' right below: far fewer rows than the
// square, and a font set after sprites were packed moves them, every row sent again.
TEST(UiAtlasTest, StoresOnlyTheFontRowsInUseAndTheSpritesBelowThem) {
  FontAtlas font;
  ASSERT_TRUE(font.Load(Kv::App::FontFile(REARGUARD_ASSETS_DIR)));
  ASSERT_GT(font.UsedRows(), 0);
  ASSERT_LT(font.UsedRows(), FontAtlas::kBitmapSize);
  UiAtlas atlas;
  const Sprite sprite{"atlasTestEarly", 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 90)};
  const AtlasRegion region = atlas.SpriteRegion(&sprite);
  atlas.MarkUploaded();
  atlas.SetFont(font);
  const std::size_t storedRows = atlas.Pixels().size() / (UiAtlas::kSize * 4);
  ExpectUploadCovers(atlas, 0, static_cast<int>(storedRows));
  EXPECT_EQ(atlas.TextureRow(UiAtlas::kSpriteTop), font.UsedRows());
  EXPECT_EQ(StoredRed(atlas, region), 90);
  EXPECT_GE(atlas.TextureHeight(), static_cast<int>(storedRows));
  EXPECT_LE(atlas.TextureHeight(), 512);
  // A glyph's texels are the font bitmap's coverage.
  const Glyph* glyph = font.Find(U'W');
  ASSERT_NE(glyph, nullptr);
  const glm::ivec2 mid = (glyph->texel0 + glyph->texel1) / 2;
  EXPECT_EQ(atlas.Pixels()[(static_cast<std::size_t>(mid.y) * UiAtlas::kSize + mid.x) * 4 + 3],
            font.Bitmap()[static_cast<std::size_t>(mid.y) * FontAtlas::kBitmapSize + mid.x]);
}

// The shader's steps find each region's texel without rounding, so a sprite samples as it did
// in the whole square, however tall the texture has grown.
TEST(UiAtlasTest, SamplingFindsEveryRegionsStoredTexelExactly) {
  FontAtlas font;
  ASSERT_TRUE(font.Load(Kv::App::FontFile(REARGUARD_ASSETS_DIR)));
  UiAtlas atlas;
  atlas.SetFont(font);
  // From one small row to a texture as tall as the square.
  const std::array<glm::ivec2, 4> sizes = {{{3, 5}, {128, 128}, {1500, 300}, {2000, 500}}};
  std::vector<Sprite> sprites;
  sprites.reserve(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int w = sizes[i].x;
    const int h = sizes[i].y;
    sprites.push_back({"atlasTestSize" + std::to_string(i), w, h,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 7)});
  }
  int lastHeight = 0;
  for (const Sprite& sprite : sprites) {
    const AtlasRegion region = atlas.SpriteRegion(&sprite);
    EXPECT_GE(atlas.TextureHeight(), lastHeight);
    lastHeight = atlas.TextureHeight();
    const float rowsMoved = static_cast<float>(UiAtlas::kSpriteTop - font.UsedRows());
    for (float v :
         {region.uv0.y, region.uv1.y, 0.5f * (region.uv0.y + region.uv1.y), region.uv0.y + 1e-7f})
      EXPECT_EQ(StoredTexel(atlas, v), v * UiAtlas::kSize - rowsMoved) << sprite.name << " " << v;
    const AtlasRegion glyph = atlas.GlyphRegion(*font.Find(U'g'));
    for (float v : {glyph.uv0.y, glyph.uv1.y, 0.37f * glyph.uv0.y + 0.63f * glyph.uv1.y})
      EXPECT_EQ(StoredTexel(atlas, v), v * UiAtlas::kSize) << sprite.name << " " << v;
  }
  EXPECT_EQ(lastHeight, UiAtlas::kSize);
}

}  // namespace
}  // namespace Ostrel::Platform
