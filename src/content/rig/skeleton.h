// A bone hierarchy in its bind pose. Bones are stored parents first, so one forward pass turns
// local transforms into model-space ones. Model space is the game's: y up, +z forward, feet on
// y = 0.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Kv::Rig {

struct Bone {
  std::string name;
  int parent = -1;                  // index of an earlier bone, -1 for the root
  glm::vec3 bindTranslation{0.0f};  // relative to the parent
  glm::quat bindRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct Skeleton {
  std::vector<Bone> bones;

  // Index of the bone with this name, -1 when there is none.
  int Find(std::string_view name) const;
};

// Local transform of every bone in its bind pose.
void BindLocalPose(const Skeleton& skeleton, std::vector<glm::mat4>& out);

// Model-space transforms from local ones (out[i] = out[parent] * local[i]).
void ModelPose(const Skeleton& skeleton, const std::vector<glm::mat4>& localPose,
               std::vector<glm::mat4>& out);

}  // namespace Ostrel::Kv::Rig
