// Scattering of floating damage numbers, so numbers of hits at one spot do not stack exactly.
#pragma once

#include <glm/glm.hpp>

namespace Ostrel::Kv::Utils {

// pos moved by up to x across and up to z along the road, uniformly at random (two platform
// draws in [-1, 1], across first); y is kept.
glm::vec3 RanomizeWorldUIPos(const glm::vec3& pos, float x, float z);

}  // namespace Ostrel::Kv::Utils
