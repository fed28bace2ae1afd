// A flat-shaded triangle mesh bound to a skeleton: every vertex carries its bind-pose position,
// normal and tangent, a colour, and up to four bone influences whose weights sum to 1 (unused
// slots have weight 0 and bone 0). Triangles do not share vertices, so each face keeps its own
// normal and tangent; the vertex order is the order the baked textures index.
#pragma once

#include <cstdint>
#include <glm/ext/vector_int4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Ostrel::Kv::Rig {

struct SkinnedVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  // xyz along the face, w = +1 (handedness, for a bitangent = w * cross(normal, tangent)).
  glm::vec4 tangent{1.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 color{1.0f};
  glm::ivec4 bones{0};
  glm::vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

struct SkinnedMesh {
  std::vector<SkinnedVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

}  // namespace Ostrel::Kv::Rig
