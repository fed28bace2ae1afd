/*
 * Runs the compute-shader generator and the CPU generator on the same input and demands identical
 * texels. The first test feeds both directly with chosen and random floats; the second sends the
 * real rigged models through two bakers that differ only in their generator. The suite shares one
 * GPU generator, and when it can't be created the tests are skipped with the reason instead of
 * failing.
 */
#include "content/bake/gpu_info_tex_gen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/bake/animator_texture_baker.h"
#include "content/bake/cpu_info_tex_gen.h"
#include "platform/core/random.h"

namespace Ostrel::Kv::Bake {
namespace {

// One offscreen ES 3.1 context for the whole suite: making one costs far more than a bake.
class GpuInfoTexGenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { gpu_ = GpuInfoTexGen::Create(reason_); }
  // Releases the context while the suite is shutting down, not during static destruction at
  // program exit.
  static void TearDownTestSuite() { gpu_.reset(); }
  void SetUp() override {
    // A skip inside SetUp keeps the test body from running, so the bodies may use gpu_ without a
    // null check.
    if (!gpu_) GTEST_SKIP() << "no OpenGL ES 3.1 compute context: " << reason_;
  }

  static void ExpectSameTexels(const BakedClip& gpu, const BakedClip& cpu,
                               const std::string& what) {
    // A failed ASSERT here only leaves this helper; the calling test carries on with its next
    // clip.
    ASSERT_EQ(gpu.posTex.size(), cpu.posTex.size()) << what;
    // Compared as a plain bool so that a mismatch prints the texture's name and not its contents.
    EXPECT_TRUE(gpu.posTex == cpu.posTex) << what << " posTex";
    EXPECT_TRUE(gpu.normTex == cpu.normTex) << what << " normTex";
    EXPECT_TRUE(gpu.tangentTex == cpu.tangentTex) << what << " tangentTex";
  }

  static inline std::unique_ptr<GpuInfoTexGen> gpu_;
  static inline std::string reason_;
};

// Ties, subnormals, signed zeros and the edge of the half range, where a driver's own
// float-to-half conversion would differ; plus plain random values. Sizes that are not
// multiples of the kernel's group size exercise its bounds check.
TEST_F(GpuInfoTexGenTest, KernelTexelsEqualTheCpuBitForBit) {
  // Sixteen values. -65519 is the tight one at the top: it still rounds to the largest finite
  // half, while 65520 would become infinity.
  const float awkward[] = {0.0f,
                           -0.0f,
                           -1e-9f,
                           1.0f + std::ldexp(1.0f, -11),
                           1.0f + 3 * std::ldexp(1.0f, -11),
                           -(1.0f + 3 * std::ldexp(1.0f, -11)),
                           1.0f + std::ldexp(1.0f, -11) + std::ldexp(1.0f, -20),
                           std::ldexp(1.0f, -25),
                           std::ldexp(3.0f, -25),
                           std::ldexp(3.0f, -26),
                           -std::ldexp(5.0f, -26),
                           std::ldexp(1.0f, -14) - std::ldexp(1.0f, -26),
                           std::ldexp(1.0f, -14) + std::ldexp(1.0f, -24),
                           65504.0f,
                           -65519.0f,
                           1e-40f};
  // A fixed seed makes a failure repeatable. The sizes draw from it one after another, so
  // reordering them changes their data.
  Platform::RandomGenerator random(7);
  for (const auto& [vertices, frames] :
       {std::pair{13u, 5u}, std::pair{64u, 8u}, std::pair{1u, 1u}, std::pair{300u, 32u}}) {
    BakedClip gpuClip;
    gpuClip.vertexCount = vertices;
    // The width is padded as in a real bake: 13 vertices give 16 columns and 300 give 512, so the
    // kernel also has columns without a vertex.
    gpuClip.width = AnimatorTextureBaker::TextureWidth(vertices);
    gpuClip.frames = frames;
    // Copied before either generator runs, so both start from the same sizes and empty textures.
    BakedClip cpuClip = gpuClip;
    std::vector<VertInfo> info(std::size_t{vertices} * frames);
    // Restarts for each size, so the awkward values come first every time. A vertex takes nine
    // floats: the 1 x 1 case sees only the first nine values, the larger ones all sixteen.
    std::size_t k = 0;
    for (VertInfo& v : info) {
      for (glm::vec3* field : {&v.position, &v.normal, &v.tangent})
        for (int c = 0; c < 3; ++c, ++k)
          (*field)[c] =
              k < std::size(awkward) ? awkward[k] : static_cast<float>(random.NextDouble() * 8 - 4);
    }
    std::string error;
    ASSERT_TRUE(gpu_->Generate(info, gpuClip, error)) << error;
    CpuInfoTexGen cpu;
    ASSERT_TRUE(cpu.Generate(info, cpuClip, error)) << error;
    ExpectSameTexels(gpuClip, cpuClip, std::to_string(vertices) + "x" + std::to_string(frames));
  }
}

TEST_F(GpuInfoTexGenTest, RealModelsBakeTheSameOnGpuAndCpu) {
  CpuInfoTexGen cpu;
  // Sampling and skinning are the same code in both bakers, so a difference in texels can only
  // come from the generator.
  AnimatorTextureBaker gpuBaker(*gpu_);
  AnimatorTextureBaker cpuBaker(cpu);
  for (const Rig::RiggedModel& model : Rig::BuildRiggedModels()) {
    std::vector<NamedBakedClip> gpuClips;
    std::vector<NamedBakedClip> cpuClips;
    std::string error;
    ASSERT_TRUE(gpuBaker.Bake(model, gpuClips, error)) << error;
    ASSERT_TRUE(cpuBaker.Bake(model, cpuClips, error)) << error;
    ASSERT_EQ(gpuClips.size(), model.clips.size());
    for (std::size_t c = 0; c < gpuClips.size(); ++c)
      ExpectSameTexels(gpuClips[c].clip, cpuClips[c].clip, gpuClips[c].name);
  }
}

}  // namespace
}  // namespace Ostrel::Kv::Bake
