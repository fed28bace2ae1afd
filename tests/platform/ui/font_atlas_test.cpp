/*
 * Checks text handling from raw bytes to placed quads: UTF-8 decoding, glyph lookup and line
 * layout. NextCodePoint is driven directly with byte strings, while lookup and layout run on a
 * FontAtlas that must first load a font from disk. That load is asserted, so a test stops there if
 * the font file cannot be read.
 */
#include "platform/ui/font_atlas.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Ostrel::Platform {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(FontAtlasTest, DecodesUtf8AndReplacesBrokenSequences) {
  struct Case {
    std::string_view text;
    char32_t first;
    std::size_t next;
  };
  const Case cases[] = {{"A", U'A', 1},
                        {"\xC3\xB7", U'\u00F7', 2},
                        {"\xE2\x88\x9E", U'\u221E', 3},
                        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
                        {"\xC3", U'\uFFFD', 1},  // cut short at the end
                        {"\xC3"
                         "A",
                         U'\uFFFD', 1},  // continuation missing
                        {"\x80"
                         "A",
                         U'\uFFFD', 1}};  // stray continuation byte
  for (const Case& c : cases) {
    std::size_t at = 0;
    EXPECT_EQ(NextCodePoint(c.text, at), c.first) << c.text;
    // A broken sequence advances by one byte, so in "\xC3" "A" the A is still there to be decoded
    // next.
    EXPECT_EQ(at, c.next) << c.text;
  }
}

TEST(FontAtlasTest, BakesTheSignsGatesShowAndFallsBackForTheRest) {
  FontAtlas font;
  ASSERT_TRUE(font.Load(kFont));
  const Glyph* question = font.Find(U'?');
  ASSERT_NE(question, nullptr);
  for (char32_t cp : {U'\u00F7', U'\u00D7', U'+', U'-', U'%', U'0'}) {
    const Glyph* g = font.Find(cp);
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g, question);
    EXPECT_GT(g->texel1.x, g->texel0.x);
  }
  // Comparing addresses shows the fallback: an unbaked code point yields the very glyph stored for
  // '?'.
  EXPECT_EQ(font.Find(U'\u4E00'), question);

  FontAtlas missing;
  EXPECT_FALSE(missing.Load("/nonexistent/font.ttf"));
  EXPECT_EQ(missing.Find(U'A'), nullptr);
}

TEST(FontAtlasTest, LayoutAlignsLinesAboutTheOrigin) {
  FontAtlas font;
  ASSERT_TRUE(font.Load(kFont));
  std::vector<PlacedGlyph> centred;
  font.Layout("X2", 10.0f, TextAlign::Center, TextAlign::Center, centred);
  ASSERT_EQ(centred.size(), 2u);
  // Equal extents either side of x = 0 cancel, as -6 + 6 = 0; the tolerance leaves room for uneven
  // glyph margins.
  EXPECT_NEAR(centred[0].min.x + centred[1].max.x, 0.0f, 1.5f);
  EXPECT_LT(centred[0].max.x, centred[1].max.x);
  EXPECT_GT(centred[0].max.y, 0.0f);
  EXPECT_LT(centred[0].min.y, 0.0f);

  // Two lines stack downwards; a space leaves no quad; Start hangs the block below the origin.
  std::vector<PlacedGlyph> lines;
  font.Layout("A\nB C", 10.0f, TextAlign::Start, TextAlign::Start, lines);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_GE(lines[0].min.x, -1.0f);
  EXPECT_LE(lines[0].max.y, 0.5f);
  // A and B both stand on their baselines, so their bottoms differ by one line step, 10 at size
  // 10.
  EXPECT_NEAR(lines[0].min.y - lines[1].min.y, 10.0f, 0.5f);
}

}  // namespace
}  // namespace Ostrel::Platform
