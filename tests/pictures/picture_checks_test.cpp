/*
 * Runs the picture checks on small synthetic pictures whose pixels are known, so both passing and
 * failing verdicts can be pinned. Flat makes a one-colour background, Fill paints boxes on it, and
 * only the verdict is compared, not the detail line. The canvas test instead pins how a UI rect
 * becomes a pixel box.
 */
#include "pictures/picture_checks.h"

#include <gtest/gtest.h>

namespace Ostrel::Kv::Pictures {
namespace {

Picture Flat(int w, int h, Rgb c) {
  Picture p;
  p.width = w;
  p.height = h;
  for (int i = 0; i < w * h; ++i)
    p.rgb.insert(p.rgb.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                               static_cast<std::uint8_t>(c.b)});
  return p;
}

// Paints the half-open box without clipping, so b must lie inside the picture.
void Fill(Picture& p, PixelBox b, Rgb c) {
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      std::uint8_t* px = &p.rgb[(static_cast<std::size_t>(y) * p.width + x) * 3];
      px[0] = static_cast<std::uint8_t>(c.r);
      px[1] = static_cast<std::uint8_t>(c.g);
      px[2] = static_cast<std::uint8_t>(c.b);
    }
}

constexpr Rgb kDark{20, 22, 30};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{51, 153, 255};

TEST(PictureChecksTest, AFlatPictureIsBlank) {
  EXPECT_FALSE(CheckNotBlank(Flat(64, 64, kDark), 16).passed);
  Picture p = Flat(64, 64, kDark);
  // The 32 stripes have red 0, 8, ... 248, each in its own 5-bit bucket, against the 16 colours
  // asked for. They fill 40 of 64 rows, which leaves the dark colour on 37.5% of the pixels, short
  // of a majority.
  for (int i = 0; i < 32; ++i)
    Fill(p, {i * 2, 0, i * 2 + 2, 40}, {static_cast<float>(i * 8), 100, 200});
  EXPECT_TRUE(CheckNotBlank(p, 16).passed);
}

TEST(PictureChecksTest, CanvasRectsMapOntoThePictureWithRowsFromTheTop) {
  const UiLayout layout({{"Canvas", true, {}, {}, std::vector<float>{0, 0, 1080, 1920}},
                         {"Canvas/B", true, {}, 1.0f, std::vector<float>{40, 60, 200, 80}}});
  const Picture p = Flat(540, 960, kDark);
  const PixelBox b = layout.BoxOf(*layout.Find("Canvas/B"), p);
  // The scale is 540 / 1080 = 0.5, so the top edge at canvas y 60 + 80 = 140 lies 70 pixels above
  // the bottom, at row 890.
  EXPECT_EQ(b.x0, 20);
  EXPECT_EQ(b.x1, 120);
  EXPECT_EQ(b.y0, 960 - 70);
  EXPECT_EQ(b.y1, 960 - 30);
}

TEST(PictureChecksTest, ElementsAndTextPassOnlyWhereSomethingIsDrawn) {
  Picture p = Flat(200, 200, kDark);
  const ClaimMask none(200 * 200, false);
  const PixelBox button{20, 20, 80, 60};
  const PixelBox label{110, 20, 190, 60};
  EXPECT_FALSE(CheckElementDrawn(p, button, none).passed);
  EXPECT_FALSE(CheckTextDrawn(p, label, none, kWhite, 30.0f).passed);
  EXPECT_FALSE(CheckElementDrawn(p, {150, 150, 400, 400}, none).passed);  // mostly off-picture

  Fill(p, button, kBlue);
  for (int x = 120; x < 180; x += 8) Fill(p, {x, 28, x + 3, 52}, kWhite);  // strokes
  EXPECT_TRUE(CheckElementDrawn(p, button, none).passed);
  EXPECT_TRUE(CheckTextDrawn(p, label, none, kWhite, 30.0f).passed);
  // The same ink claimed by an element drawn above does not count.
  ClaimMask claimed(200 * 200, false);
  for (int y = 20; y < 60; ++y)
    for (int x = 110; x < 190; ++x) claimed[y * 200 + x] = true;
  EXPECT_FALSE(CheckTextDrawn(p, label, claimed, kWhite, 30.0f).passed);
}

TEST(PictureChecksTest, WhiteBackgroundAroundALabelIsNotItsInk) {
  Picture p = Flat(200, 200, kDark);
  // Half the rows are white inside the label and around it alike, so the label has no surplus of
  // ink over its ring.
  for (int y = 0; y < 200; y += 4) Fill(p, {0, y, 200, y + 2}, kWhite);  // busy white world
  EXPECT_FALSE(
      CheckTextDrawn(p, {60, 60, 140, 100}, ClaimMask(200 * 200, false), kWhite, 30.0f).passed);
}

TEST(PictureChecksTest, AColourNeedsOnePatchOfItsHueEvenWhenShaded) {
  Picture p = Flat(200, 200, kDark);
  // Both blues have hue 210, and the patch is 100 x 60 = 6000 pixels.
  Fill(p, {20, 20, 120, 80}, {30, 90, 150});  // the blue, darker under fog
  // Each speck is 9 pixels; even all ten together make only 90 of the 2000 needed.
  for (int i = 0; i < 10; ++i) Fill(p, {i * 18, 150, i * 18 + 3, 153}, {255, 64, 51});
  EXPECT_TRUE(CheckColourPatch(p, kBlue, 20.0f, 2000).passed);
  EXPECT_FALSE(CheckColourPatch(p, {255, 64, 51}, 20.0f, 2000).passed);  // only specks
}

}  // namespace
}  // namespace Ostrel::Kv::Pictures
