/*
 * Looks bones up by name and turns poses into matrices: BindLocalPose places each bone relative to
 * its parent, and ModelPose chains such local matrices into model space.
 */
#include "content/rig/skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Ostrel::Kv::Rig {

int Skeleton::Find(std::string_view name) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

void BindLocalPose(const Skeleton& skeleton, std::vector<glm::mat4>& out) {
  out.resize(skeleton.bones.size());
  for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
    const Bone& bone = skeleton.bones[i];
    out[i] =
        glm::translate(glm::mat4(1.0f), bone.bindTranslation) * glm::mat4_cast(bone.bindRotation);
  }
}

void ModelPose(const Skeleton& skeleton, const std::vector<glm::mat4>& localPose,
               std::vector<glm::mat4>& out) {
  out.resize(skeleton.bones.size());
  for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
    const int parent = skeleton.bones[i].parent;
    // The parent's entry is already final because parents have lower indices; a child stored
    // before its parent would pick up a stale matrix.
    out[i] = parent < 0 ? localPose[i] : out[static_cast<std::size_t>(parent)] * localPose[i];
  }
}

}  // namespace Ostrel::Kv::Rig
