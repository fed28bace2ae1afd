/*
 * Compares LaneMatrix and the transforms of scene nodes with plain glm arithmetic, bit for bit
 * instead of within a tolerance. Inputs supplies awkward and ordinary values from a fixed seed,
 * GlmPose gives the reference pose, and the Identical overloads report the first element that
 * differs. The first test checks single products and poses; the second walks a chain of five nodes
 * and multiplies the expected world matrix along with it.
 */
#include "platform/core/lane_matrix.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <random>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"

namespace Ostrel::Platform {
namespace {

// Equal bits, or both NaN: which NaN a product keeps is the hardware's choice, not the grouping.
bool SameOrBothNaN(float a, float b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  // Bits and not ==, which would take 0 and -0 for equal.
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

::testing::AssertionResult Identical(const glm::mat4& got, const glm::mat4& expected) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (!SameOrBothNaN(got[c][r], expected[c][r]))
        return ::testing::AssertionFailure()
               << "[" << c << "][" << r << "] " << got[c][r] << " vs " << expected[c][r];
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Identical(const glm::vec3& got, const glm::vec3& expected) {
  for (int i = 0; i < 3; ++i)
    if (!SameOrBothNaN(got[i], expected[i]))
      return ::testing::AssertionFailure() << i << ": " << got[i] << " vs " << expected[i];
  return ::testing::AssertionSuccess();
}

// Translation times rotation times scale, so a point is scaled first, then turned, then moved.
glm::mat4 GlmPose(const glm::vec3& p, const glm::quat& q, const glm::vec3& s) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
  m *= glm::mat4_cast(q);
  return glm::scale(m, s);
}

// Values that catch a changed grouping or a dropped zero term: signed zeros, negatives, large
// and tiny magnitudes, infinities, NaN, and plain random floats.
class Inputs {
 public:
  float Next() {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kEdges[] = {
        0.0f,  -0.0f, 1.0f,   -1.0f,   0.5f, -2.5f, 1e-30f,
        -3e7f, 1e20f, 1e-45f, -1e-45f, kInf, -kInf, std::numeric_limits<float>::quiet_NaN()};
    // Of four draws, on average one is an edge value, one lies within about -1..1 and two within
    // -1000..1000.
    const auto pick = rng_() % 4;
    if (pick == 0) return kEdges[rng_() % std::size(kEdges)];
    std::uniform_real_distribution<float> spread(-1000.0f, 1000.0f);
    return pick == 1 ? spread(rng_) * 1e-3f : spread(rng_);
  }
  glm::vec3 Vec3() { return {Next(), Next(), Next()}; }
  glm::quat Rotation() {
    // Two cases in five give an identity, one of them with negative zeros; one gives four raw
    // numbers that need not form a unit quaternion, and the other two a true rotation.
    switch (rng_() % 5) {
      case 0:
        return {1.0f, 0.0f, 0.0f, 0.0f};
      case 1:
        return {1.0f, -0.0f, 0.0f, -0.0f};
      case 2:
        return {Next(), Next(), Next(), Next()};
      default: {
        std::uniform_real_distribution<float> angle(-360.0f, 360.0f);
        return Math::EulerToQuat({angle(rng_), angle(rng_), angle(rng_)});
      }
    }
  }
  glm::mat4 Matrix() {
    glm::mat4 m;
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) m[c][r] = Next();
    return m;
  }

 private:
  std::mt19937 rng_{20261230u};
};

TEST(LaneMatrixTest, ProductsAndPosesAreGlmsToTheBit) {
  Inputs in;
  for (int i = 0; i < 20000; ++i) {
    const glm::mat4 a = in.Matrix();
    const glm::mat4 b = in.Matrix();
    ASSERT_TRUE(Identical(
        LaneMatrix::Store(LaneMatrix::Multiply(LaneMatrix::Load(a), LaneMatrix::Load(b))), a * b));
    // Multiplying by the identity is not a no-op in floats: an infinite element times one of its
    // zeros gives NaN, and -0 + 0 gives 0. TimesIdentity must reproduce both.
    ASSERT_TRUE(Identical(LaneMatrix::Store(LaneMatrix::TimesIdentity(LaneMatrix::Load(a))),
                          a * glm::mat4(1.0f)));
    const glm::vec4 v(in.Next(), in.Next(), in.Next(), in.Next());
    const LaneMatrix::Lanes t =
        LaneMatrix::Transform(LaneMatrix::Load(a), LaneMatrix::Lanes{v.x, v.y, v.z, v.w});
    const glm::vec4 expected = a * v;
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(SameOrBothNaN(t[k], expected[k])) << k;

    const glm::vec3 p = in.Vec3();
    const glm::quat q = in.Rotation();
    // Every third trial has unit scale, since random draws would hardly ever hit it.
    const glm::vec3 s = i % 3 == 0 ? glm::vec3(1.0f) : in.Vec3();
    ASSERT_TRUE(Identical(LaneMatrix::Store(LaneMatrix::Pose(p, q, s)), GlmPose(p, q, s)))
        << p.x << " " << p.y << " " << p.z << " / " << q.w << " " << q.x << " " << q.y << " " << q.z
        << " / " << s.x << " " << s.y << " " << s.z;
  }
}

// The node's world matrix and the points it moves are glm's recursive product, for chains of
// turned, mirrored and scaled parents, including -0 positions under identity rotations.
TEST(LaneMatrixTest, NodeWorldPoseIsGlmsRecursiveProduct) {
  Inputs in;
  Scene scene("t");
  std::vector<Node*> chain;
  Node* parent = nullptr;
  for (int depth = 0; depth < 5; ++depth) {
    parent = scene.CreateNode("N" + std::to_string(depth), parent);
    chain.push_back(parent);
  }
  std::mt19937 pick(7u);
  for (int trial = 0; trial < 4000; ++trial) {
    for (Node* n : chain) {
      // About one node in three has neither turn nor scale; runs of these from the root form
      // chains that only translate.
      const bool plain = pick() % 3 == 0;
      n->SetLocalPosition(pick() % 4 == 0 ? glm::vec3(-0.0f, 0.0f, -0.0f) : in.Vec3());
      // A plain node's zeros come with either sign: its pose is the identity all the same.
      const glm::quat none =
          pick() % 2 ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::quat(1.0f, -0.0f, 0.0f, -0.0f);
      n->SetLocalRotation(plain ? none : in.Rotation());
      n->SetLocalScale(plain ? glm::vec3(1.0f) : in.Vec3());
    }
    glm::mat4 expected(1.0f);
    bool first = true;
    for (Node* n : chain) {
      const glm::mat4 local = GlmPose(n->LocalPosition(), n->LocalRotation(), n->LocalScale());
      ASSERT_TRUE(Identical(n->LocalMatrix(), local));
      const glm::mat4 parentWorld = expected;
      // The root takes its local matrix as it is: a product with the identity could already change
      // bits, such as -0 into 0.
      expected = first ? local : parentWorld * local;
      ASSERT_TRUE(Identical(n->LocalToWorldMatrix(), expected)) << trial;
      const glm::vec3 point = in.Vec3();
      ASSERT_TRUE(
          Identical(n->TransformPoint(point), glm::vec3(expected * glm::vec4(point, 1.0f))));
      glm::vec3 offset;
      // The root is ruled out first because it has no parent to ask. Where the parent's chain only
      // translates, Position is not held to the full matrix product, whose extra zero terms can
      // change the bits.
      if (!first && !n->Parent()->ChainOnlyTranslates(offset)) {
        ASSERT_TRUE(
            Identical(n->Position(), glm::vec3(parentWorld * glm::vec4(n->LocalPosition(), 1.0f))));
      }
      first = false;
    }
  }
}

}  // namespace
}  // namespace Ostrel::Platform
