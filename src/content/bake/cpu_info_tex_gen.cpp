/*
 * Packs one clip's captured vertices into three half-float RGBA images, one row per frame and one
 * column per vertex, after a size check the unchecked indexing below relies on.
 */
#include "content/bake/cpu_info_tex_gen.h"

#include "content/bake/half_bits.h"

namespace Ostrel::Kv::Bake {

namespace {

void PutTexel(std::vector<std::uint16_t>& tex, std::size_t texel, const glm::vec3& v) {
  tex[texel * 4 + 0] = ToHalfBits(v.x);
  tex[texel * 4 + 1] = ToHalfBits(v.y);
  tex[texel * 4 + 2] = ToHalfBits(v.z);
}

}  // namespace

bool CpuInfoTexGen::Generate(std::span<const VertInfo> info, BakedClip& clip, std::string& error) {
  const std::size_t vertexCount = clip.vertexCount;
  // Without the width test, a row's last vertices would spill into the next frame's row.
  if (info.size() != vertexCount * clip.frames || vertexCount > clip.width) {
    error = "captured vertices do not match the clip's texture size";
    return false;
  }
  // PutTexel writes three channels, so this fill supplies the zero alpha and unused columns.
  for (auto* tex : {&clip.posTex, &clip.normTex, &clip.tangentTex})
    tex->assign(clip.TexelCount() * 4, 0);
  for (std::size_t f = 0; f < clip.frames; ++f) {
    for (std::size_t v = 0; v < vertexCount; ++v) {
      const VertInfo& entry = info[f * vertexCount + v];
      // With width 8 and 5 vertices, vertex 1 of frame 2 is entry 11 but texel 17.
      const std::size_t texel = f * clip.width + v;
      PutTexel(clip.posTex, texel, entry.position);
      PutTexel(clip.normTex, texel, entry.normal);
      PutTexel(clip.tangentTex, texel, entry.tangent);
    }
  }
  return true;
}

}  // namespace Ostrel::Kv::Bake
