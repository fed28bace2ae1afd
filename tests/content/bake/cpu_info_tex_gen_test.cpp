/*
 * Generates textures from six hand-made entries and checks that a packed list of vertices lands in
 * padded rows, with every unused texel and the position's fourth channel left zero.
 */
#include "content/bake/cpu_info_tex_gen.h"

#include <gtest/gtest.h>

#include "content/bake/half_bits.h"

namespace Ostrel::Kv::Bake {
namespace {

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
      // Entry f * 3 + v moves to texel f * 4 + v: entry 4 (frame 1, vertex 1) lands in texel 5.
      const std::size_t at = (f * 4 + v) * 4;
      const bool used = v < 3;
      EXPECT_EQ(clip.posTex[at + 0], used ? ToHalfBits(float(v)) : 0);
      EXPECT_EQ(clip.posTex[at + 1], used ? ToHalfBits(float(f)) : 0);
      // As halves, 0x3c00 is 1, 0xbc00 is -1 and 0x3800 is 0.5.
      EXPECT_EQ(clip.normTex[at + 1], used ? 0x3c00 : 0);
      EXPECT_EQ(clip.tangentTex[at + 0], used ? 0xbc00 : 0);
      EXPECT_EQ(clip.tangentTex[at + 2], used ? 0x3800 : 0);
      EXPECT_EQ(clip.posTex[at + 3], 0);
    }
  }
  // Five entries can't fill 3 vertices by 2 frames, so the size mismatch is refused.
  info.pop_back();
  EXPECT_FALSE(gen.Generate(info, clip, error));
}

}  // namespace
}  // namespace Ostrel::Kv::Bake
