// Bakes a rigged model's clips into vertex animation textures: for each clip it samples the
// pose at every row's time, skins the body on the CPU, collects one VertInfo per vertex and
// frame, and hands them to an InfoTexGen (GPU kernel or CPU) for the three textures.
//
// A plain object rather than a scene script: poses come straight from the clip at an exact
// time, so there is no animator to settle between frames and waiting a frame per pose would
// only make the tool slower.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/bake/baked_clip_file.h"
#include "content/bake/info_tex_gen.h"
#include "content/bake/vert_info.h"
#include "content/rig/models.h"
#include "content/rig/skinning.h"

namespace Ostrel::Kv::Bake {

struct NamedBakedClip {
  std::string name;  // "{model}.{clip}"
  BakedClip clip;
};

class AnimatorTextureBaker {
 public:
  using VertInfo = Bake::VertInfo;

  // Poses are sampled at least this often.
  static constexpr float kFrameStep = 0.05f;

  explicit AnimatorTextureBaker(InfoTexGen& infoTexGen) : infoTexGen_(infoTexGen) {}

  // Texture columns: the smallest power of two not below the vertex count.
  static std::uint32_t TextureWidth(std::uint32_t vertexCount);
  // Texture rows: the smallest power of two not below trunc(length / kFrameStep).
  static std::uint32_t FrameCount(float clipLength);

  // Frame-major captured vertices of `clip`: row i is the pose at i / frames * length.
  void Capture(const Rig::RiggedModel& model, const Rig::Clip& clip, std::uint32_t frames,
               std::vector<VertInfo>& info);

  // Every clip of `model` in the model's order. False with a message (naming model and clip)
  // when a clip cannot be baked; `out` then holds the clips baked before it.
  bool Bake(const Rig::RiggedModel& model, std::vector<NamedBakedClip>& out, std::string& error);

 private:
  InfoTexGen& infoTexGen_;
  // Scratch kept between frames and clips.
  std::vector<glm::mat4> localPose_;
  std::vector<glm::mat4> modelPose_;
  std::vector<glm::mat4> palette_;
  std::vector<Rig::SkinnedVertexOut> skinned_;
  std::vector<VertInfo> info_;
};

}  // namespace Ostrel::Kv::Bake
