/*
 * Bakes small synthetic models and compares the resulting textures with values worked out by hand.
 * SlidingBody makes a one-bone rig whose vertex x gives its index and whose z gives the time, so a
 * texel shows which vertex and which sample it came from. The tests go from the two size
 * functions, through Capture, to a whole Bake, which names each clip as model.clip and hands the
 * texels to the generator given to the baker. That generator is held from outside, so it is
 * declared before the baker and outlives it.
 */
#include "content/bake/animator_texture_baker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/bake/cpu_info_tex_gen.h"
#include "content/bake/half_bits.h"

namespace Ostrel::Kv::Bake {
namespace {

// One bone, `vertices` vertices at x = index / 1000 bound to it, and a clip that slides the bone
// by `speed` units per second along +z.
Rig::RiggedModel SlidingBody(std::size_t vertices, float length, float speed) {
  Rig::RiggedModel model;
  model.name = "Slab";
  model.skeleton.bones.push_back(Rig::Bone{"root", -1, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)});
  for (std::size_t i = 0; i < vertices; ++i) {
    // Only the position is set. The tests rely on the default weights binding the vertex wholly to
    // bone 0, the one bone there is.
    Rig::SkinnedVertex v;
    v.position = glm::vec3(static_cast<float>(i) / 1000.0f, 1.0f, 0.0f);
    model.mesh.vertices.push_back(v);
  }
  Rig::Clip clip;
  clip.name = "Slide";
  clip.length = length;
  // Two translation keys and no rotation keys: linear motion between them gives z = speed * time
  // at any sample.
  clip.tracks.push_back(Rig::BoneTrack{
      0, {{0.0f, glm::vec3(0.0f)}, {length, glm::vec3(0.0f, 0.0f, speed * length)}}, {}});
  model.clips.push_back(clip);
  return model;
}

TEST(AnimatorTextureBakerTest, TextureSizesFollowVertexCountAndClipLength) {
  struct Frames {
    float length;
    std::uint32_t frames;
  };
  // Row counts go to a power of two in either direction, not simply up: 0.8 s gives 16 while 0.85
  // s gives 32, and 1.4 s drops to 32 while 1.8 s rises to 64.
  for (const Frames& c : {Frames{1.0f, 32}, Frames{0.8f, 16}, Frames{0.85f, 32}, Frames{1.4f, 32},
                          Frames{1.8f, 64}, Frames{0.04f, 1}, Frames{0.1f, 2}, Frames{3.2f, 64}})
    EXPECT_EQ(AnimatorTextureBaker::FrameCount(c.length), c.frames) << c.length;
  // A NaN length still gives one row, and an enormous one gives a count above the limit instead of
  // wrapping to a small number.
  EXPECT_EQ(AnimatorTextureBaker::FrameCount(std::numeric_limits<float>::quiet_NaN()), 1u);
  EXPECT_GT(AnimatorTextureBaker::FrameCount(1e30f), kMaxBakedTextureSize);

  struct Width {
    std::uint32_t vertices;
    std::uint32_t width;
  };
  // Widths round up, since each vertex needs its own column: 2048 fits exactly and 2049 needs
  // 4096.
  for (const Width& c :
       {Width{1, 1}, Width{3, 4}, Width{1500, 2048}, Width{2048, 2048}, Width{2049, 4096}})
    EXPECT_EQ(AnimatorTextureBaker::TextureWidth(c.vertices), c.width) << c.vertices;
}

TEST(AnimatorTextureBakerTest, OneSecondClipGives32RowsSampledEveryThirtySecond) {
  const Rig::RiggedModel model = SlidingBody(5, 1.0f, 4.0f);
  CpuInfoTexGen gen;
  AnimatorTextureBaker baker(gen);
  std::vector<NamedBakedClip> out;
  std::string error;
  ASSERT_TRUE(baker.Bake(model, out, error)) << error;
  ASSERT_EQ(out.size(), 1u);
  const BakedClip& clip = out[0].clip;
  EXPECT_EQ(out[0].name, "Slab.Slide");
  EXPECT_EQ(clip.frames, 32u);
  EXPECT_EQ(clip.width, 8u);
  EXPECT_EQ(clip.vertexCount, 5u);
  EXPECT_EQ(clip.length, 1.0f);
  EXPECT_EQ(CheckBakedClip(clip), "");
  for (std::uint32_t row = 0; row < 32; ++row) {
    // Row r is sampled at r / 32 s, so the last row is at 31/32 s (z = 3.875) and not at the
    // clip's end. These z values are multiples of 1/8, which a half holds exactly.
    const float z = 4.0f * static_cast<float>(row) / 32.0f;
    for (std::uint32_t v = 0; v < 5; ++v) {
      // Rows are 8 texels wide though only 5 are used: row 2, vertex 3 starts at (2 * 8 + 3) * 4 =
      // 76.
      const std::size_t at = (row * clip.width + v) * 4;
      EXPECT_EQ(clip.posTex[at + 0], ToHalfBits(static_cast<float>(v) / 1000.0f));
      EXPECT_EQ(clip.posTex[at + 1], ToHalfBits(1.0f));
      EXPECT_EQ(clip.posTex[at + 2], ToHalfBits(z)) << "row " << row;
    }
  }
}

TEST(AnimatorTextureBakerTest, CaptureIsFrameMajor) {
  const Rig::RiggedModel model = SlidingBody(3, 0.2f, 1.0f);
  CpuInfoTexGen gen;
  AnimatorTextureBaker baker(gen);
  std::vector<VertInfo> info;
  baker.Capture(model, model.clips[0], 4, info);
  ASSERT_EQ(info.size(), 12u);
  for (std::size_t f = 0; f < 4; ++f) {
    for (std::size_t v = 0; v < 3; ++v) {
      // Capture packs entries by vertex count, without the padding the textures have: frame 2,
      // vertex 1 is entry 2 * 3 + 1 = 7.
      EXPECT_FLOAT_EQ(info[f * 3 + v].position.x, static_cast<float>(v) / 1000.0f);
      EXPECT_FLOAT_EQ(info[f * 3 + v].position.z, 0.2f * static_cast<float>(f) / 4.0f);
    }
  }
}

TEST(AnimatorTextureBakerTest, UnusedColumnsOfA1500VertexBodyStayZero) {
  const Rig::RiggedModel model = SlidingBody(1500, 0.3f, 1.0f);
  CpuInfoTexGen gen;
  AnimatorTextureBaker baker(gen);
  std::vector<NamedBakedClip> out;
  std::string error;
  ASSERT_TRUE(baker.Bake(model, out, error)) << error;
  const BakedClip& clip = out[0].clip;
  ASSERT_EQ(clip.width, 2048u);
  ASSERT_EQ(clip.frames, 8u);
  for (const auto* tex : {&clip.posTex, &clip.normTex, &clip.tangentTex}) {
    for (std::uint32_t row = 0; row < clip.frames; ++row) {
      for (std::uint32_t column = 1500; column < 2048; ++column)
        for (int c = 0; c < 4; ++c)
          ASSERT_EQ((*tex)[(row * 2048 + column) * 4 + c], 0) << column << "," << row;
      const std::size_t last = (row * 2048 + 1499) * 4;
      // The three channels are joined so that the check holds whichever axis carries the value; it
      // proves the last used column was written.
      EXPECT_NE((*tex)[last] | (*tex)[last + 1] | (*tex)[last + 2], 0) << "row " << row;
    }
  }
}

TEST(AnimatorTextureBakerTest, BrokenRigsAreRefusedWithTheClipNamed) {
  // At 1e6 units per second row 3 of 32 already has z = 93750, beyond 65504, the largest finite
  // half.
  Rig::RiggedModel runaway = SlidingBody(4, 1.0f, 1e6f);
  Rig::RiggedModel empty = SlidingBody(0, 1.0f, 1.0f);
  Rig::RiggedModel endless = SlidingBody(4, 1e6f, 1.0f);
  CpuInfoTexGen gen;
  AnimatorTextureBaker baker(gen);
  std::vector<NamedBakedClip> out;
  std::string error;
  EXPECT_FALSE(baker.Bake(runaway, out, error));
  EXPECT_NE(error.find("Slab.Slide"), std::string::npos) << error;
  EXPECT_FALSE(baker.Bake(empty, out, error));
  EXPECT_FALSE(baker.Bake(endless, out, error));
  EXPECT_NE(error.find("rows"), std::string::npos) << error;
  // The same vector went through all three failed bakes, so a refused model must leave no clip
  // behind.
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace Ostrel::Kv::Bake
