/*
 * Bakes clips one at a time, stopping at the first that fails. Bake checks the name and size,
 * Capture fills info_ with the skinned vertices of each frame, and after a range check the
 * generator turns them into textures. The scratch vectors are overwritten by every capture, so one
 * baker cannot work on two clips at once.
 */
#include "content/bake/animator_texture_baker.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "content/rig/clip.h"
#include "content/rig/skinning.h"

namespace Ostrel::Kv::Bake {

namespace {

// Half floats end at 65504; a larger or non-finite value means a broken rig.
constexpr float kMaxHalf = 65504.0f;

// The negated comparison also rejects NaN, since a comparison with NaN is false; v > kMaxHalf
// would let it through.
bool FitsHalf(const glm::vec3& v) {
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(v[i]) <= kMaxHalf)) return false;
  return true;
}

}  // namespace

std::uint32_t AnimatorTextureBaker::TextureWidth(std::uint32_t vertexCount) {
  // 1000 vertices give 1024 columns, and 1024 stay 1024. Bake limits the count beforehand, which
  // keeps bit_ceil within its range.
  return std::bit_ceil(vertexCount);
}

std::uint32_t AnimatorTextureBaker::FrameCount(float clipLength) {
  // Float division as the clip length is authored: 1.0 s gives 20 steps, not 19.
  // Clamped before the cast so a broken length cannot overflow it; Bake refuses such clips.
  const float steps = std::min(clipLength / kFrameStep, 2.0f * kMaxBakedTextureSize);
  // A NaN fails the test and counts as 0 steps, which bit_ceil turns into one row, as for a clip
  // shorter than one step. A clip of 1.02 s has 20 whole steps and gets 32 rows.
  return std::bit_ceil(steps > 0.0f ? static_cast<std::uint32_t>(steps) : 0u);
}

void AnimatorTextureBaker::Capture(const Rig::RiggedModel& model, const Rig::Clip& clip,
                                   std::uint32_t frames, std::vector<VertInfo>& info) {
  info.clear();
  info.reserve(std::size_t{frames} * model.mesh.vertices.size());
  for (std::uint32_t i = 0; i < frames; ++i) {
    // Dividing by frames rather than frames - 1 leaves out the clip's end: with 32 rows over 1.6
    // s, the last row is at 1.55 s.
    const float time = static_cast<float>(i) / static_cast<float>(frames) * clip.length;
    Rig::SampleLocalPose(model.skeleton, clip, time, localPose_);
    Rig::SkinPalette(model.skeleton, localPose_, modelPose_, palette_);
    Rig::Skin(model.mesh, palette_, skinned_);
    for (const Rig::SkinnedVertexOut& v : skinned_)
      info.push_back(VertInfo{v.position, v.normal, v.tangent});
  }
}

bool AnimatorTextureBaker::Bake(const Rig::RiggedModel& model, std::vector<NamedBakedClip>& out,
                                std::string& error) {
  const std::size_t vertexCount = model.mesh.vertices.size();
  if (vertexCount == 0 || vertexCount > kMaxBakedTextureSize) {
    error = model.name + ": " + std::to_string(vertexCount) + " vertices, a bake takes 1 to " +
            std::to_string(kMaxBakedTextureSize);
    return false;
  }
  for (const Rig::Clip& clip : model.clips) {
    const std::string name = model.name + "." + clip.name;
    if (!IsValidBakedClipName(name)) {
      error = "\"" + name + "\" cannot name a baked clip file";
      return false;
    }
    NamedBakedClip baked{name, {}};
    baked.clip.vertexCount = static_cast<std::uint32_t>(vertexCount);
    baked.clip.width = TextureWidth(baked.clip.vertexCount);
    baked.clip.frames = FrameCount(clip.length);
    baked.clip.length = clip.length;
    baked.clip.loop = clip.loop;
    // Rows are compared after rounding up, so 210 s, about 4200 steps, becomes 8192 rows and is
    // refused.
    if (!std::isfinite(clip.length) || clip.length <= 0.0f ||
        baked.clip.frames > kMaxBakedTextureSize) {
      error = name + ": a clip of " + std::to_string(clip.length) + " s cannot be baked (at most " +
              std::to_string(kMaxBakedTextureSize) + " rows)";
      return false;
    }
    Capture(model, clip, baked.clip.frames, info_);
    for (std::size_t e = 0; e < info_.size(); ++e) {
      const VertInfo& v = info_[e];
      if (!FitsHalf(v.position) || !FitsHalf(v.normal) || !FitsHalf(v.tangent)) {
        // info_ is frame-major, so the index splits by vertex count: with 100 vertices, entry 250
        // is vertex 50 at frame 2.
        error = name + ": vertex " + std::to_string(e % vertexCount) + " at frame " +
                std::to_string(e / vertexCount) + " is not finite or beyond the half range";
        return false;
      }
    }
    if (!infoTexGen_.Generate(info_, baked.clip, error)) {
      error = name + ": " + error;
      return false;
    }
    out.push_back(std::move(baked));
  }
  return true;
}

}  // namespace Ostrel::Kv::Bake
