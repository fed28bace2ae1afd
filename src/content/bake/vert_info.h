// One captured vertex of a baked pose: the element of the "Info" buffer the texture kernel
// reads. Nine packed floats (36 bytes); the kernel declares it with float[3] members so the
// std430 stride is 36 as well (a vec3 member would be padded to 16).
#pragma once

#include <glm/vec3.hpp>
#include <type_traits>

namespace Ostrel::Kv::Bake {

struct VertInfo {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 tangent{0.0f};  // x, y, z of the mesh tangent; its w is dropped
};

static_assert(sizeof(VertInfo) == 36 && std::is_trivially_copyable_v<VertInfo>);

}  // namespace Ostrel::Kv::Bake
