/*
 * Draws the whole icon set and checks names, sizes and alpha, then checks that the sprite registry
 * serves the same pictures once RegisterIcons has run.
 */
#include "content/icons.h"

#include <gtest/gtest.h>

#include <set>

namespace Ostrel::Kv::Icons {
namespace {

uint8_t AlphaAt(const Platform::Sprite& s, int x, int y) {
  // Pixels are four bytes each, row by row, with alpha last.
  return s.pixels[static_cast<size_t>((y * s.width + x) * 4 + 3)];
}

TEST(IconsTest, EverySpriteIsNamedSizedAndDistinct) {
  const std::vector<Platform::Sprite> sprites = Draw();
  ASSERT_EQ(sprites.size(), kSpriteNames.size());
  std::set<std::vector<uint8_t>> distinct;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Platform::Sprite& s = sprites[i];
    EXPECT_EQ(s.name, kSpriteNames[i]);
    ASSERT_EQ(s.pixels.size(), static_cast<size_t>(s.width * s.height * 4)) << s.name;
    // Keyed by the pixels themselves: two icons with the same picture would collapse into one
    // entry and make the count below too small.
    distinct.insert(s.pixels);
  }
  EXPECT_EQ(distinct.size(), sprites.size());
}

TEST(IconsTest, ShapesSitInsideTransparentCorners) {
  for (const Platform::Sprite& s : Draw()) {
    SCOPED_TRACE(s.name);
    const int mid = s.width / 2;
    EXPECT_EQ(AlphaAt(s, mid, mid), 255);
    // White is exempt from the corner checks; only its centre is tested.
    if (s.name == "White") continue;
    EXPECT_EQ(AlphaAt(s, 0, 0), 0);
    EXPECT_EQ(AlphaAt(s, s.width - 1, s.height - 1), 0);
  }
}

TEST(IconsTest, RegisteredIconsAreDrawnWhenFirstNeededAsDrawAlone) {
  // Has to come before the lookups, which search the registry by name.
  RegisterIcons();
  for (const Platform::Sprite& drawn : Draw()) {
    SCOPED_TRACE(drawn.name);
    const Platform::Sprite* s = Platform::Sprites::Find(drawn.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, drawn.width);
    EXPECT_EQ(s->height, drawn.height);
    EXPECT_EQ(Platform::Sprites::Pixels(*s), drawn.pixels);
  }
}

}  // namespace
}  // namespace Ostrel::Kv::Icons
