/*
 * Pins how an Animator holds its bools, triggers and layer weights, whether they are declared in a
 * scene file or in code. Two tests start from LoadBoss, which loads and activates a one-node
 * scene; the third declares the same parameters by hand on an inactive template and clones it.
 * Writes to undeclared names or layers out of range must be ignored without an error.
 */
#include "platform/animator.h"

#include <gtest/gtest.h>

#include "platform/platform_types.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"

namespace Ostrel::Platform {
namespace {

// The types are registered first because the JSON names its component by type. The caller must
// hold the returned scene while it uses the Animator found in it.
std::unique_ptr<Scene> LoadBoss() {
  RegisterPlatformTypes();
  auto scene = LoadSceneJson(
      R"({"nodes": [{"name": "Boss", "components": [{"type": "Animator",
          "bools": ["isAttacking"], "triggers": ["isDead"], "layers": 2, "state": "Run"}]}]})",
      "game.json");
  scene->Activate();
  return scene;
}

TEST(AnimatorTest, BoolsAndTriggersFromTheScene) {
  auto scene = LoadBoss();
  Animator* a = scene->Find("Boss")->GetComponent<Animator>();
  EXPECT_EQ(a->CurrentState(), "Run");
  EXPECT_FALSE(a->GetBool("isAttacking"));
  a->SetBool("isAttacking", true);
  EXPECT_TRUE(a->GetBool("isAttacking"));
  EXPECT_FALSE(a->IsTriggerSet("isDead"));
  // Set twice but consumed once below: a trigger is a flag, not a counter, so the second
  // ConsumeTrigger finds nothing.
  a->SetTrigger("isDead");
  a->SetTrigger("isDead");
  EXPECT_TRUE(a->IsTriggerSet("isDead"));
  EXPECT_TRUE(a->ConsumeTrigger("isDead"));  // one transition takes it
  EXPECT_FALSE(a->ConsumeTrigger("isDead"));
  a->SetTrigger("isDead");
  a->ResetTrigger("isDead");
  EXPECT_FALSE(a->IsTriggerSet("isDead"));
  // Bools and triggers are separate kinds: a trigger name is not a bool.
  a->SetBool("isDead", true);
  EXPECT_FALSE(a->IsTriggerSet("isDead"));
  EXPECT_FALSE(a->GetBool("isDead"));
  // The misspelt write must neither create a bool nor disturb the correctly spelt one, which is
  // still true from earlier.
  a->SetBool("isAtacking", true);  // a typo changes nothing
  EXPECT_TRUE(a->GetBool("isAttacking"));
}

TEST(AnimatorTest, LayerWeightsClampAndTheBaseLayerStaysFull) {
  auto scene = LoadBoss();
  Animator* a = scene->Find("Boss")->GetComponent<Animator>();
  ASSERT_EQ(a->LayerCount(), 2);
  EXPECT_EQ(a->GetLayerWeight(0), 1.0f);
  EXPECT_EQ(a->GetLayerWeight(1), 0.0f);
  struct Case {
    float set;
    // Values outside 0..1 are clamped rather than refused: 1.5 reads back as 1 and -0.5 as 0.
    float read;
  } cases[] = {{1.0f, 1.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}};
  for (const Case& c : cases) {
    a->SetLayerWeight(1, c.set);
    EXPECT_EQ(a->GetLayerWeight(1), c.read) << c.set;
  }
  // With two layers the valid indices are 0 and 1. Layer 0 keeps weight 1 whatever is set, and
  // layer 2 reads as 0 even after a write.
  a->SetLayerWeight(0, 0.0f);
  a->SetLayerWeight(2, 1.0f);
  a->SetLayerWeight(-1, 1.0f);
  EXPECT_EQ(a->GetLayerWeight(0), 1.0f);
  EXPECT_EQ(a->GetLayerWeight(2), 0.0f);
}

TEST(AnimatorTest, ParametersDeclaredInCodeSurviveWakingAndCloning) {
  RegisterPlatformTypes();
  Scene scene("test");
  Node* tmpl = scene.CreateNode("Boss");
  // Inactive before the scene is activated, so that the clone is the one woken, by its own
  // SetActive below.
  tmpl->SetActive(false);
  Animator* a = tmpl->AddComponent<Animator>();
  a->AddBool("isAttacking");
  a->AddTrigger("isDead");
  a->SetLayerCount(2);
  // Set on the template so that the clone's false below shows that declared names carry over while
  // their values do not.
  a->SetBool("isAttacking", true);
  scene.Activate();
  Animator* copy = scene.Instantiate(*tmpl)->GetComponent<Animator>();
  copy->GetNode()->SetActive(true);  // wakes with fresh parameters
  EXPECT_FALSE(copy->GetBool("isAttacking"));
  copy->SetTrigger("isDead");
  copy->SetLayerWeight(1, 1.0f);
  EXPECT_TRUE(copy->IsTriggerSet("isDead"));
  EXPECT_EQ(copy->GetLayerWeight(1), 1.0f);
  // The clone's trigger must not reach the template, so the two share no parameter state.
  EXPECT_FALSE(a->IsTriggerSet("isDead"));
}

}  // namespace
}  // namespace Ostrel::Platform
