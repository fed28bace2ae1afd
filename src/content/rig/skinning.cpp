/*
 * Turns a pose into one matrix per bone and moves the mesh's vertices by a weighted blend of those
 * matrices. SkinPalette has to run first, as its palette feeds Skin; the convenience overload
 * chains both with temporary buffers of its own.
 */
#include "content/rig/skinning.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace Ostrel::Kv::Rig {

void SkinPalette(const Skeleton& skeleton, const std::vector<glm::mat4>& localPose,
                 std::vector<glm::mat4>& modelScratch, std::vector<glm::mat4>& palette) {
  // The bind model pose is rebuilt in `palette` first, so no third buffer is needed.
  BindLocalPose(skeleton, modelScratch);
  ModelPose(skeleton, modelScratch, palette);
  for (glm::mat4& m : palette) m = glm::inverse(m);
  // modelScratch held the bind pose until here, so localPose must be a different vector or it
  // would be overwritten before this read.
  ModelPose(skeleton, localPose, modelScratch);
  // The inverse bind matrix takes a vertex into the bone's own space and the posed matrix brings
  // it back out; a skeleton left in its bind pose yields identities, up to rounding.
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = modelScratch[i] * palette[i];
}

void Skin(const SkinnedMesh& mesh, const std::vector<glm::mat4>& palette,
          std::vector<SkinnedVertexOut>& out) {
  out.resize(mesh.vertices.size());
  for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
    const SkinnedVertex& in = mesh.vertices[v];
    glm::mat4 blend(0.0f);
    for (int k = 0; k < 4; ++k) {
      if (in.weights[k] == 0.0f) continue;
      blend += palette[static_cast<std::size_t>(in.bones[k])] * in.weights[k];
    }
    const glm::mat3 rotation(blend);
    SkinnedVertexOut& o = out[v];
    o.position = glm::vec3(blend * glm::vec4(in.position, 1.0f));
    o.normal = glm::normalize(rotation * in.normal);
    o.tangent = glm::normalize(rotation * glm::vec3(in.tangent));
  }
}

void Skin(const SkinnedMesh& mesh, const Skeleton& skeleton,
          const std::vector<glm::mat4>& localPose, std::vector<SkinnedVertexOut>& out) {
  std::vector<glm::mat4> scratch;
  std::vector<glm::mat4> palette;
  SkinPalette(skeleton, localPose, scratch, palette);
  Skin(mesh, palette, out);
}

}  // namespace Ostrel::Kv::Rig
