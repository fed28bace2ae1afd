#include "app/viewport_fit.h"

#include <gtest/gtest.h>

namespace Ostrel::Kv::App {
namespace {

TEST(ViewportFitTest, WideWindowsGetBarsAndTallOnesTheWholeDrawable) {
  struct Case {
    int w, h;
    GameViewport expected;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},         // the reference shape itself: no bars
      {1080, 2340, {0, 0, 1080, 2340}},     // a taller phone keeps the whole screen
      {1600, 900, {547, 0, 506, 900}},      // 900 * 9 / 16 = 506.25
      {3200, 1800, {1094, 0, 1012, 1800}},  // 1012.5 rounds to even
      {0, 0, {0, 0, 1, 1}},                 // a window minimised to nothing still divides safely
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const GameViewport v = FitPortrait(c.w, c.h, 1080, 1920);
    EXPECT_EQ(v.x, c.expected.x);
    EXPECT_EQ(v.y, c.expected.y);
    EXPECT_EQ(v.width, c.expected.width);
    EXPECT_EQ(v.height, c.expected.height);
  }
}

// A high-DPI window of 800 x 450 points has 1600 x 900 pixels with bars 547 pixels wide.
TEST(ViewportFitTest, WindowPointsLandOnGamePixelsThroughDensityAndBars) {
  const glm::vec2 window{800.0f, 450.0f};
  const glm::vec2 drawable{1600.0f, 900.0f};
  const GameViewport v = FitPortrait(1600, 900, 1080, 1920);
  struct Case {
    glm::vec2 point;
    glm::vec2 game;
  };
  const Case cases[] = {
      {{400.0f, 225.0f}, {253.0f, 450.0f}},   // the window's centre is the game's
      {{273.5f, 450.0f}, {0.0f, 0.0f}},       // the game's bottom-left corner
      {{526.5f, 0.0f}, {506.0f, 900.0f}},     // its top-right corner
      {{100.0f, 225.0f}, {-347.0f, 450.0f}},  // on the left bar: outside the game
  };
  for (const Case& c : cases) {
    const glm::vec2 at = WindowToGame(c.point, window, drawable, v);
    EXPECT_FLOAT_EQ(at.x, c.game.x);
    EXPECT_FLOAT_EQ(at.y, c.game.y);
  }
}

}  // namespace
}  // namespace Ostrel::Kv::App
