#include "platform/core/math.h"

#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

namespace Ostrel::Platform::Math {
namespace {

// The rotations and the projection built on platform/libm.h must match GLM's own bit for bit
// while libm.h forwards to the C library: seeded runs and bakes stay what they were.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(MathTest, RotationsMatchTheMathsLibraryBitForBit) {
  const glm::vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, glm::normalize(glm::vec3(1, -2, 3))};
  const float angles[] = {0.0f, 1e-7f, 0.5f, -1.25f, 3.14159265f, 7.0f, -40.0f};
  for (const glm::vec3& axis : axes)
    for (float a : angles) EXPECT_TRUE(SameBits(AngleAxis(a, axis), glm::angleAxis(a, axis))) << a;

  const glm::vec3 eulers[] = {
      {0, 0, 0}, {0.3f, -1.2f, 2.5f}, {3.1f, 0.0f, -0.7f}, {-6.0f, 6.0f, 1.0f}};
  for (const glm::vec3& e : eulers) EXPECT_TRUE(SameBits(RadiansXyzToQuat(e), glm::quat(e)));

  const glm::quat a = glm::angleAxis(0.4f, axes[3]);
  const glm::quat pairs[][2] = {{a, glm::angleAxis(2.0f, axes[1])},
                                {a, -glm::angleAxis(1.0f, axes[0])},          // the long way round
                                {a, glm::angleAxis(0.4f + 1e-6f, axes[3])}};  // nearly equal
  for (const auto& [from, to] : pairs)
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f})
      EXPECT_TRUE(SameBits(Slerp(from, to, t), glm::slerp(from, to, t))) << t;
  EXPECT_TRUE(SameBits(Slerp(a, pairs[0][1], 2.0f), glm::slerp(a, pairs[0][1], 1.0f)));  // clamped

  for (float fov : {0.3f, 1.0471976f, 2.0f})
    EXPECT_TRUE(SameBits(PerspectiveLH(fov, 0.5625f, 0.3f, 1000.0f),
                         glm::perspectiveLH_NO(fov, 0.5625f, 0.3f, 1000.0f)))
        << fov;
}

}  // namespace
}  // namespace Ostrel::Platform::Math
