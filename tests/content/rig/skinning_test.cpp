/*
 * Checks Skin on poses whose result can be worked out beforehand. In the bind pose each built
 * model has to come out as it went in; on a two-bone skeleton made by hand, one turned joint has
 * to carry its own vertex, leave the root's alone and blend a shared one. In both tests
 * BindLocalPose fills the pose, the test may replace a matrix in it, and Skin writes the output
 * vertices.
 */
#include "content/rig/skinning.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "content/rig/models.h"

namespace Ostrel::Kv::Rig {
namespace {

TEST(SkinningTest, BindPoseReproducesTheBindMeshOfEveryModel) {
  for (const RiggedModel& model : BuildRiggedModels()) {
    std::vector<glm::mat4> pose;
    BindLocalPose(model.skeleton, pose);
    std::vector<SkinnedVertexOut> out;
    Skin(model.mesh, model.skeleton, pose, out);
    ASSERT_EQ(out.size(), model.mesh.vertices.size()) << model.name;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const SkinnedVertex& v = model.mesh.vertices[i];
      ASSERT_LT(glm::distance(out[i].position, v.position), 1e-5f) << model.name << " " << i;
      ASSERT_LT(glm::distance(out[i].normal, v.normal), 1e-5f) << model.name << " " << i;
      // The mesh tangent has a fourth component that the output lacks, so only xyz is compared.
      ASSERT_LT(glm::distance(out[i].tangent, glm::vec3(v.tangent)), 1e-5f) << model.name;
    }
  }
}

// A root and a child "Lower" whose joint is at (0, 1, 0); the child turns 90 degrees about z.
TEST(SkinningTest, RotatedBoneMovesAndTurnsItsVerticesOnly) {
  const Skeleton skeleton{
      {{"Root", -1, {0, 0, 0}, {1, 0, 0, 0}}, {"Lower", 0, {0, 1, 0}, {1, 0, 0, 0}}}};
  SkinnedMesh mesh;
  auto add = [&](glm::vec3 p, int bone, glm::vec4 weights, int other) {
    SkinnedVertex v;
    v.position = p;
    v.normal = {1, 0, 0};
    v.tangent = {0, 1, 0, 1};
    v.bones = {bone, other, 0, 0};
    v.weights = weights;
    mesh.vertices.push_back(v);
  };
  add({0, 2, 0}, 1, {1, 0, 0, 0}, 0);        // one unit above the joint, on the child
  add({0, 0.5f, 0}, 0, {1, 0, 0, 0}, 0);     // on the root
  add({0, 2, 0}, 1, {0.5f, 0.5f, 0, 0}, 0);  // half and half

  std::vector<glm::mat4> pose;
  BindLocalPose(skeleton, pose);
  // This replaces the child's whole local transform, so the offset to its joint has to be
  // repeated. The rotation applies first and therefore turns about the joint.
  pose[1] = glm::translate(glm::mat4(1.0f), glm::vec3(0, 1, 0)) *
            glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
  std::vector<SkinnedVertexOut> out;
  Skin(mesh, skeleton, pose, out);

  ASSERT_EQ(out.size(), 3u);
  // Seen from the joint, (0, 2, 0) is (0, 1, 0); a quarter turn makes it (-1, 0, 0), and adding
  // the joint back gives (-1, 1, 0).
  EXPECT_LT(glm::distance(out[0].position, glm::vec3(-1, 1, 0)), 1e-5f);
  EXPECT_LT(glm::distance(out[0].normal, glm::vec3(0, 1, 0)), 1e-5f);
  EXPECT_LT(glm::distance(out[0].tangent, glm::vec3(-1, 0, 0)), 1e-5f);
  EXPECT_LT(glm::distance(out[1].position, glm::vec3(0, 0.5f, 0)), 1e-5f);
  EXPECT_LT(glm::distance(out[1].normal, glm::vec3(1, 0, 0)), 1e-5f);
  // Halfway between the turned (-1, 1, 0) and the unmoved (0, 2, 0).
  EXPECT_LT(glm::distance(out[2].position, glm::vec3(-0.5f, 1.5f, 0)), 1e-5f);
  // The plain blend of the normals, (0.5, 0.5, 0), is only about 0.707 long, so this fails unless
  // Skin normalises after blending.
  EXPECT_NEAR(glm::length(out[2].normal), 1.0f, 1e-5f);
  EXPECT_LT(glm::distance(out[2].normal, glm::normalize(glm::vec3(1, 1, 0))), 1e-5f);
}

}  // namespace
}  // namespace Ostrel::Kv::Rig
