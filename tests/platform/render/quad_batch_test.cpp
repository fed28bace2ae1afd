#include "platform/render/quad_batch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace Ostrel::Platform {
namespace {

// Only a rectangle over the whole view, opaque in every texel it reads and in its colour,
// hides what lies beneath.
TEST(QuadBatchTest, HidesTheViewOnlyUnderAnOpaqueRectangleCoveringIt) {
  UiAtlas atlas;
  std::vector<std::uint8_t> solid(4 * 4 * 4, 255);
  for (std::size_t i = 0; i < solid.size(); i += 4) solid[i] = 30;  // any colour, alpha 255
  std::vector<std::uint8_t> holed = solid;
  holed[7 * 4 + 3] = 254;  // one texel a little see-through
  const Sprite solidSprite{"quadTestSolid", 4, 4, solid};
  const Sprite holedSprite{"quadTestHoled", 4, 4, holed};
  const AtlasRegion white = atlas.White();
  const AtlasRegion opaque = atlas.SpriteRegion(&solidSprite);
  const AtlasRegion seeThrough = atlas.SpriteRegion(&holedSprite);
  const AtlasRegion glyph{{0.01f, 0.01f}, {0.02f, 0.02f}};  // the font's rows
  const glm::vec2 view{540, 960};

  struct Case {
    std::string name;
    glm::vec2 min, max;
    AtlasRegion region;
    float alpha;
    float radial;
    bool hides;
  };
  const std::array<Case, 9> cases = {{
      {"white block over the view", {0, 0}, view, white, 1.0f, -1.0f, true},
      {"opaque sprite, larger than the view", {-5, -5}, view + 5.0f, opaque, 1.0f, -1.0f, true},
      {"one pixel short on the right", {0, 0}, view - glm::vec2(1, 0), white, 1.0f, -1.0f, false},
      {"starts one pixel down", {0, 1}, view, white, 1.0f, -1.0f, false},
      {"colour not quite opaque", {0, 0}, view, white, 0.999f, -1.0f, false},
      {"radial cut", {0, 0}, view, white, 1.0f, 1.0f, false},
      {"sprite with a see-through texel", {0, 0}, view, seeThrough, 1.0f, -1.0f, false},
      {"glyph", {0, 0}, view, glyph, 1.0f, -1.0f, false},
      {"straddles two sprites", {0, 0}, view, {opaque.uv0, seeThrough.uv1}, 1.0f, -1.0f, false},
  }};
  for (const Case& c : cases) {
    QuadBatch quads;
    quads.AddRect({0, 0}, {10, 10}, white, {1, 1, 1, 1});  // an earlier small quad
    quads.AddRect(c.min, c.max, c.region, {0.2f, 0.3f, 0.4f, c.alpha}, c.radial);
    EXPECT_EQ(quads.HidesRect(0, {0, 0}, view, atlas), c.hides) << c.name;
    // Quads before the first one asked about do not count.
    EXPECT_FALSE(quads.HidesRect(2, {0, 0}, view, atlas)) << c.name;
  }

  // A quad that is no axis-aligned rectangle, though its corners' box covers the view.
  QuadBatch tilted;
  tilted.Add({glm::vec3(0, -400, 0), glm::vec3(940, 0, 0), glm::vec3(540, 1360, 0),
              glm::vec3(-400, 960, 0)},
             white, {1, 1, 1, 1});
  EXPECT_FALSE(tilted.HidesRect(0, {0, 0}, view, atlas));
}

}  // namespace
}  // namespace Ostrel::Platform
