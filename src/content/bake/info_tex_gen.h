// The step of the bake that turns one clip's captured vertices into its three textures. Two
// implementations give the same texels bit for bit: the GPU compute kernel "CSMain" and a CPU
// loop. Each float becomes the nearest half float, ties to even.
#pragma once

#include <span>
#include <string>

#include "content/bake/baked_clip_file.h"
#include "content/bake/vert_info.h"

namespace Ostrel::Kv::Bake {

class InfoTexGen {
 public:
  virtual ~InfoTexGen() = default;
  // `clip` arrives with width, frames and vertexCount set and `info` holding frames *
  // vertexCount entries, frame-major (entry f * vertexCount + v is vertex v at frame f). Fills
  // posTex, normTex and tangentTex: texel (v, f) = (x, y, z, 0) of that entry, every other texel
  // (0, 0, 0, 0). False with a message when the work cannot be done.
  virtual bool Generate(std::span<const VertInfo> info, BakedClip& clip, std::string& error) = 0;
};

}  // namespace Ostrel::Kv::Bake
