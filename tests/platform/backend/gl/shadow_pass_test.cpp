/*
 * Checks which scene nodes yield a ground shadow and what ellipse each one gets, by reading the
 * collected instances rather than drawn pixels. Tests build nodes with Caster, activate the scene,
 * then call Collect, which gathers the scene into the shared FrameObjects and has ShadowPass turn
 * that into ShadowInstance values. The assertions index the result in creation order.
 */
#include "platform/backend/gl/shadow_pass.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"

namespace Ostrel::Platform {
namespace {

class ShadowPassTest : public ::testing::Test {
 protected:
  Node* Caster(const char* name, glm::vec3 at, bool withBody = true) {
    Node* n = scene.CreateNode(name);
    n->SetPosition(at);
    n->AddComponent<ShadowCaster>()->SetSize({1.0f, 2.0f});
    if (withBody) n->AddComponent<Renderer>()->SetMesh("Body");
    return n;
  }
  std::vector<ShadowInstance> Collect() {
    std::vector<ShadowInstance> out;
    objects.Gather(scene);
    ShadowPass::Collect(objects, out);
    return out;
  }

  Scene scene{"test"};
  FrameObjects objects;
};

TEST_F(ShadowPassTest, OnlyActiveCastersWithAVisibleBodyCast) {
  Caster("Soldier", {1, 0, 2});
  Caster("Crate", {5, 0, 5}, false);  // a caster without a renderer casts while active
  Caster("Pooled", {0, 0, 0})->SetActive(false);
  Caster("Hidden", {0, 0, 0})->GetComponent<Renderer>()->SetEnabled(false);
  scene.CreateNode("Plain")->AddComponent<Renderer>()->SetMesh("Body");
  Node* parent = scene.CreateNode("Group");
  // The child stays active itself; only its parent, switched off below, keeps it from casting.
  Caster("Child", {0, 0, 0})->SetParent(parent, false);
  parent->SetActive(false);
  scene.Activate();

  const std::vector<ShadowInstance> shadows = Collect();
  ASSERT_EQ(shadows.size(), 2u);
  // The fourth component is the strength, 0.45 for a caster at ground height.
  EXPECT_EQ(shadows[0].center, glm::vec4(1.0f, ShadowPass::kLift, 2.0f, 0.45f));
  EXPECT_EQ(shadows[1].center.x, 5.0f);
}

TEST_F(ShadowPassTest, TheEllipseFollowsScaleAndHeadingAndFadesWithHeight) {
  Node* boss = Caster("Boss", {0, 0, 0});
  boss->SetLocalScale({2.0f, 2.0f, 3.0f});
  boss->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  // Half the fade height leaves half the strength, 0.45 * 0.5 = 0.225. The full height, and the
  // sink depth below ground, leave no instance at all, hence two results from four casters.
  Caster("Thrown", {0, ShadowPass::kFadeHeight * 0.5f, 0});
  Caster("High", {0, ShadowPass::kFadeHeight, 0});
  Caster("Sunk", {0, -ShadowPass::kSinkDepth, 0});
  scene.Activate();

  const std::vector<ShadowInstance> shadows = Collect();
  ASSERT_EQ(shadows.size(), 2u);
  // Half of 1 x 2, times the scale; facing +x, so cos 0 and sin 1.
  EXPECT_FLOAT_EQ(shadows[0].shape.x, 1.0f);
  EXPECT_FLOAT_EQ(shadows[0].shape.y, 3.0f);
  EXPECT_NEAR(shadows[0].shape.z, 0.0f, 1e-6f);
  EXPECT_NEAR(shadows[0].shape.w, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(shadows[1].center.w, 0.45f * 0.5f);
  // Height shrinks the ellipse too: at ground level the half width would be 0.5.
  EXPECT_LT(shadows[1].shape.x, 0.5f);
}

}  // namespace
}  // namespace Ostrel::Platform
