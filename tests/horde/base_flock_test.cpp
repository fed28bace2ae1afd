/*
 * Checks the push that keeps neighbours apart: it points away from the target with length 1 -
 * distance / neighborDist and is zero from neighborDist outwards, except that coincident points
 * get a large push along +z.
 */
#include "horde/base_flock.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ostrel::Kv {
namespace {

TEST(BaseFlockTest, PushFallsLinearlyWithDistanceAwayFromTheTarget) {
  struct Case {
    glm::vec3 offset;  // pos - targetPos
    float neighborDist;
    glm::vec3 expected;
  };
  for (const Case& c : std::vector<Case>{
           {{0.5f, 0.0f, 0.0f}, 1.0f, {0.5f, 0.0f, 0.0f}},
           {{0.0f, 0.0f, -0.25f}, 1.0f, {0.0f, 0.0f, -0.75f}},
           {{0.0f, 3.0f, 4.0f}, 10.0f, {0.0f, 0.3f, 0.4f}},
           {{1.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 0.0f}},
           {{2.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 0.0f}},
           // Coincident: straight along +z with the length of a 0.001 separation.
           {{0.0f, 0.0f, 0.0f}, 1.33f, {0.0f, 0.0f, (1.0f - 0.001f / 1.33f) / 0.001f}},
       }) {
    // A target away from the origin shows that only the difference between the positions matters.
    const glm::vec3 target{3.0f, 1.0f, -7.0f};
    const glm::vec3 v = BaseFlock::GetSeparationVector(target + c.offset, target, c.neighborDist);
    EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
    // The coincident case expects about 999.25, where float rounding is coarser, so z gets a wider
    // tolerance.
    EXPECT_NEAR(v.z, c.expected.z, 1e-2f);
  }
  EXPECT_EQ(BaseFlock().seperationForce, 15.0f);
}

}  // namespace
}  // namespace Ostrel::Kv
