/*
 * Samples a two-bone skeleton at chosen times and checks the local matrices it gets back. The
 * fixture's clip moves and turns only the child, so the root shows what happens to a bone without
 * a track. ClipTime, which maps any time into the clip, is tested both through sampling and
 * directly.
 */
#include "content/rig/clip.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Ostrel::Kv::Rig {
namespace {

// Root at the origin, one child one unit up; the child moves 0 -> 2 along x over 1 s and
// turns 0 -> 90 degrees about y.
struct TwoBones : ::testing::Test {
  Skeleton skeleton{{{"Root", -1, {0, 0, 0}, {1, 0, 0, 0}}, {"Arm", 0, {0, 1, 0}, {1, 0, 0, 0}}}};
  Clip clip{"Move",
            1.0f,
            false,
            {{1,
              {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}},
              {{0.0f, glm::quat(1, 0, 0, 0)},
               {1.0f, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))}}}}};

  glm::vec3 ArmOrigin(float time) {
    std::vector<glm::mat4> pose;
    SampleLocalPose(skeleton, clip, time, pose);
    // Column 3 of the matrix is the translation: the bind offset (0, 1, 0) plus the track's
    // movement.
    return glm::vec3(pose[1][3]);
  }
  // Where the arm's local +x points after sampling.
  glm::vec3 ArmAxis(float time) {
    std::vector<glm::mat4> pose;
    SampleLocalPose(skeleton, clip, time, pose);
    // With w = 0 only the rotation acts, not the translation.
    return glm::vec3(pose[1] * glm::vec4(1, 0, 0, 0));
  }
};

TEST_F(TwoBones, KeysAreHitExactlyAndInterpolatedBetween) {
  struct Case {
    float time;
    float x;
    glm::vec3 axis;
  };
  const float h = std::sqrt(0.5f);
  // At 0.25 s the turn must be 22.5 degrees, with cosine 0.9239 and sine 0.3827. Normalised linear
  // blending of the quaternions would give about 21.6 degrees and miss the tolerance; at 0.5 s the
  // two methods agree.
  for (const Case& c : {Case{0.0f, 0.0f, {1, 0, 0}}, Case{1.0f, 2.0f, {0, 0, -1}},
                        Case{0.5f, 1.0f, {h, 0, -h}}, Case{0.25f, 0.5f, {0.9239f, 0, -0.3827f}}}) {
    const glm::vec3 origin = ArmOrigin(c.time);
    EXPECT_NEAR(origin.x, c.x, 1e-5f) << c.time;
    EXPECT_NEAR(origin.y, 1.0f, 1e-5f) << "bind translation kept at " << c.time;
    const glm::vec3 axis = ArmAxis(c.time);
    EXPECT_NEAR(glm::distance(axis, c.axis), 0.0f, 1e-4f) << c.time;
  }
}

TEST_F(TwoBones, UntrackedBonesKeepTheirBindPose) {
  std::vector<glm::mat4> pose;
  SampleLocalPose(skeleton, clip, 0.7f, pose);
  ASSERT_EQ(pose.size(), 2u);
  EXPECT_EQ(pose[0], glm::mat4(1.0f));
}

TEST_F(TwoBones, LoopingWrapsAndClampingHoldsTheEnds) {
  EXPECT_NEAR(ArmOrigin(1.5f).x, 2.0f, 1e-5f);
  EXPECT_NEAR(ArmOrigin(-3.0f).x, 0.0f, 1e-5f);
  clip.loop = true;
  // Looping times wrap into [0, 1): 1.25 becomes 0.25, 3.5 becomes 0.5 and -0.25 becomes 0.75, so
  // x, twice the time, is 0.5, 1.0 and 1.5.
  EXPECT_NEAR(ArmOrigin(1.25f).x, 0.5f, 1e-5f);
  EXPECT_NEAR(ArmOrigin(3.5f).x, 1.0f, 1e-5f);
  EXPECT_NEAR(ArmOrigin(-0.25f).x, 1.5f, 1e-5f);

  // A whole number of lengths wraps to the start; the same time without looping holds the end.
  EXPECT_FLOAT_EQ(ClipTime(clip, 2.0f), 0.0f);
  clip.loop = false;
  EXPECT_FLOAT_EQ(ClipTime(clip, 2.0f), 1.0f);
  // NaN compares false with everything, so it needs a defined result: the start.
  EXPECT_FLOAT_EQ(ClipTime(clip, std::nanf("")), 0.0f);
}

}  // namespace
}  // namespace Ostrel::Kv::Rig
