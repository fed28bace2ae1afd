// CPU linear-blend skinning: deforms a skinned mesh by a skeleton pose. Used by the animation
// baker for every sampled frame and by run-time skeletal playback. The palette form lets a
// caller compute the per-bone matrices once (or hand them to a shader) and reuse its buffers so
// a frame allocates nothing.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "content/rig/skeleton.h"
#include "content/rig/skinned_mesh.h"

namespace Ostrel::Kv::Rig {

struct SkinnedVertexOut {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};   // unit length
  glm::vec3 tangent{1.0f, 0.0f, 0.0f};  // unit length; the bind tangent's w is unchanged
};

// Per-bone skinning matrices: model pose times inverse bind pose. `modelScratch` is working
// storage the caller keeps to avoid allocations.
void SkinPalette(const Skeleton& skeleton, const std::vector<glm::mat4>& localPose,
                 std::vector<glm::mat4>& modelScratch, std::vector<glm::mat4>& palette);

// Deformed vertices, one per mesh vertex in vertex order. Normals and tangents are blended with
// the palette's rotation part and renormalised (poses carry no scale).
void Skin(const SkinnedMesh& mesh, const std::vector<glm::mat4>& palette,
          std::vector<SkinnedVertexOut>& out);

// Convenience form: palette and skinning in one call.
void Skin(const SkinnedMesh& mesh, const Skeleton& skeleton,
          const std::vector<glm::mat4>& localPose, std::vector<SkinnedVertexOut>& out);

}  // namespace Ostrel::Kv::Rig
