#include "platform/ui/ui_atlas.h"

#include <gtest/gtest.h>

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

TEST(UiAtlasTest, OnlyTheRowsASpriteTookAreUploadedAgain) {
  UiAtlas atlas;
  ExpectUploadCovers(atlas, FontAtlas::kBitmapSize + 1,
                     FontAtlas::kBitmapSize + 5);  // the white block
  atlas.MarkUploaded();
  EXPECT_FALSE(atlas.Dirty());
  EXPECT_EQ(atlas.DirtyRows().count, 0);

  const Sprite sprite{"atlasTestSprite", 3, 5, std::vector<std::uint8_t>(3 * 5 * 4, 200)};
  const AtlasRegion region = atlas.SpriteRegion(&sprite);
  const int top = static_cast<int>(region.uv0.y * UiAtlas::kSize);
  ExpectUploadCovers(atlas, top, top + 5);
  EXPECT_LE(atlas.DirtyRows().count, 5 + 2);  // the sprite's rows and its padding, no more
  const std::size_t at = (static_cast<std::size_t>(top + 1) * UiAtlas::kSize +
                          static_cast<std::size_t>(region.uv0.x * UiAtlas::kSize) + 1) *
                         4;
  EXPECT_EQ(atlas.Pixels()[at], 200);

  atlas.MarkUploaded();
  atlas.SpriteRegion(&sprite);  // already packed: nothing new to send
  EXPECT_FALSE(atlas.Dirty());
}

}  // namespace
}  // namespace Ostrel::Platform
