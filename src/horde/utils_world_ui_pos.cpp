/*
 * Offsets a position by two random draws: with x = 2, a draw of -0.5 moves it by -1 across.
 */
#include "horde/utils_world_ui_pos.h"

#include "platform/core/random.h"

namespace Ostrel::Kv::Utils {

glm::vec3 RanomizeWorldUIPos(const glm::vec3& pos, float x, float z) {
  const float r1 = Platform::Random::Range(-1.0f, 1.0f);
  const float r2 = Platform::Random::Range(-1.0f, 1.0f);
  return {pos.x + r1 * x, pos.y, pos.z + r2 * z};
}

}  // namespace Ostrel::Kv::Utils
