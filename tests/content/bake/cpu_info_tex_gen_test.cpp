#include "content/bake/cpu_info_tex_gen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Ostrel::Kv::Bake {
namespace {

TEST(CpuInfoTexGenTest, HalfConversionRoundsToNearestTiesToEven) {
  struct Case {
    float value;
    std::uint16_t bits;
  };
  const Case cases[] = {
      {1.0f, 0x3c00},
      {-2.5f, 0xc100},
      {0.0f, 0x0000},
      {-0.0f, 0x8000},
      {-1e-9f, 0x8000},                            // below every subnormal: signed zero
      {1.0f + std::ldexp(1.0f, -11), 0x3c00},      // tie, even below
      {1.0f + 3 * std::ldexp(1.0f, -11), 0x3c02},  // tie, even above
      {1.0f + std::ldexp(1.0f, -11) + std::ldexp(1.0f, -20), 0x3c01},  // just past the tie
      {std::ldexp(1.0f, -24), 0x0001},                                 // smallest subnormal
      {std::ldexp(1.0f, -25), 0x0000},                          // half of it: tie to even zero
      {std::ldexp(3.0f, -25), 0x0002},                          // 1.5 steps: tie to even 2
      {std::ldexp(3.0f, -26), 0x0001},                          // 0.75 steps rounds up
      {std::ldexp(1.0f, -14) - std::ldexp(1.0f, -26), 0x0400},  // rounds up to the smallest normal
      {65504.0f, 0x7bff},
      {65519.0f, 0x7bff},
  };
  for (const Case& c : cases) EXPECT_EQ(ToHalfBits(c.value), c.bits) << c.value;
}

TEST(CpuInfoTexGenTest, WritesEachEntryToItsTexelAndZeroElsewhere) {
  BakedClip clip;
  clip.vertexCount = 3;
  clip.width = 4;
  clip.frames = 2;
  std::vector<VertInfo> info;
  for (int f = 0; f < 2; ++f)
    for (int v = 0; v < 3; ++v)
      info.push_back(VertInfo{glm::vec3(float(v), float(f), 1.0f), glm::vec3(0.0f, 1.0f, 0.0f),
                              glm::vec3(-1.0f, 0.0f, 0.5f)});
  CpuInfoTexGen gen;
  std::string error;
  ASSERT_TRUE(gen.Generate(info, clip, error)) << error;
  ASSERT_EQ(clip.posTex.size(), 4u * 2 * 4);
  for (std::uint32_t f = 0; f < 2; ++f) {
    for (std::uint32_t v = 0; v < 4; ++v) {
      const std::size_t at = (f * 4 + v) * 4;
      const bool used = v < 3;
      EXPECT_EQ(clip.posTex[at + 0], used ? ToHalfBits(float(v)) : 0);
      EXPECT_EQ(clip.posTex[at + 1], used ? ToHalfBits(float(f)) : 0);
      EXPECT_EQ(clip.normTex[at + 1], used ? 0x3c00 : 0);
      EXPECT_EQ(clip.tangentTex[at + 0], used ? 0xbc00 : 0);
      EXPECT_EQ(clip.tangentTex[at + 2], used ? 0x3800 : 0);
      EXPECT_EQ(clip.posTex[at + 3], 0);
    }
  }
  info.pop_back();
  EXPECT_FALSE(gen.Generate(info, clip, error));
}

}  // namespace
}  // namespace Ostrel::Kv::Bake
