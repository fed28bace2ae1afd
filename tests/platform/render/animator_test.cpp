/*
 * Checks the animator's parameters, layer weights and state playback. Bools and triggers are
 * declared in scene JSON or in code and then set by game code; Advance reads them, fires
 * transitions and moves each layer's clock. Most tests call Advance by hand for exact times, or
 * only touch parameters, and the last one lets the scene's updates do it. Waking a node puts its
 * animator back to its starting state, which pooled and cloned objects rely on.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include "platform/core/platform_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/core/time.h"

namespace Ostrel::Platform {
namespace {

// The scene is activated before it is returned, so the animator has already woken and entered its
// start state.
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
  a->SetTrigger("isDead");
  // Setting a trigger twice leaves one pending, not two: a single consume clears it.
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
    float read;
  } cases[] = {{1.0f, 1.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}};
  for (const Case& c : cases) {
    a->SetLayerWeight(1, c.set);
    EXPECT_EQ(a->GetLayerWeight(1), c.read) << c.set;
  }
  // Writes to layer 0 are ignored, as are those to index 2 or -1 when there are two layers.
  // Reading a layer that does not exist gives 0.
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
  // The template is kept inactive, so only the copy wakes in this test.
  tmpl->SetActive(false);
  Animator* a = tmpl->AddComponent<Animator>();
  a->AddBool("isAttacking");
  a->AddTrigger("isDead");
  a->SetLayerCount(2);
  a->SetBool("isAttacking", true);
  scene.Activate();
  Animator* copy = scene.Instantiate(*tmpl)->GetComponent<Animator>();
  copy->GetNode()->SetActive(true);  // wakes with fresh parameters
  // The template had this bool set to true. The copy keeps the declared names and the layer count,
  // but waking clears the value.
  EXPECT_FALSE(copy->GetBool("isAttacking"));
  copy->SetTrigger("isDead");
  copy->SetLayerWeight(1, 1.0f);
  EXPECT_TRUE(copy->IsTriggerSet("isDead"));
  EXPECT_EQ(copy->GetLayerWeight(1), 1.0f);
  EXPECT_FALSE(a->IsTriggerSet("isDead"));
}

// The boss's machine: walking on the base layer, an attack layer, and a death that holds.
std::unique_ptr<Scene> LoadPlayingBoss() {
  RegisterPlatformTypes();
  auto scene = LoadSceneJson(
      R"({"nodes": [{"name": "Boss", "components": [{"type": "Animator",
          "bools": ["isAttacking"], "triggers": ["isDead"], "layers": 2, "state": "Walk",
          "transitions": [{"layer": 1, "when": "isAttacking", "to": "Attack"},
                          {"layer": 0, "when": "isDead", "to": "Death", "restart": false}]}]}]})",
      "game.json");
  scene->Activate();
  return scene;
}

TEST(AnimatorTest, PlaybackRunsTheLayersAndFiresTransitionsOnRisingParameters) {
  auto scene = LoadPlayingBoss();
  Animator* a = scene->Find("Boss")->GetComponent<Animator>();
  EXPECT_EQ(a->LayerState(0), "Walk");
  // No start state is given for layer 1, so it stays empty until its transition fires.
  EXPECT_EQ(a->LayerState(1), "");
  a->Advance(0.5f);
  EXPECT_FLOAT_EQ(a->LayerTime(0), 0.5f);

  // An attack starts the attack layer from 0; its weight is the game's to set.
  a->SetBool("isAttacking", true);
  a->SetLayerWeight(1, 1.0f);
  // The transition fires inside this call, and the new state starts at 0 without taking the 0.25.
  // The base layer does take it and reaches 0.75.
  a->Advance(0.25f);
  EXPECT_EQ(a->LayerState(1), "Attack");
  EXPECT_EQ(a->LayerTime(1), 0.0f);
  EXPECT_EQ(a->LayerState(0), "Walk");
  EXPECT_FLOAT_EQ(a->LayerTime(0), 0.75f);
  a->Advance(0.25f);  // still true: no new rise, the attack plays on
  EXPECT_FLOAT_EQ(a->LayerTime(1), 0.25f);
  a->SetBool("isAttacking", false);
  a->SetLayerWeight(1, 0.0f);
  // This call lets the animator see the bool as false. Without it, setting true again would not
  // count as a rise and the attack would not restart.
  a->Advance(0.25f);
  a->SetBool("isAttacking", true);  // the next attack starts over
  a->Advance(0.25f);
  EXPECT_EQ(a->LayerTime(1), 0.0f);
  EXPECT_EQ(a->GetLayerWeight(1), 0.0f);
}

TEST(AnimatorTest, DeathPlaysOnceAndASecondTriggerDoesNotRestartIt) {
  auto scene = LoadPlayingBoss();
  Animator* a = scene->Find("Boss")->GetComponent<Animator>();
  a->Advance(0.4f);
  a->SetTrigger("isDead");
  a->Advance(0.1f);
  EXPECT_EQ(a->CurrentState(), "Death");
  EXPECT_EQ(a->LayerTime(0), 0.0f);
  EXPECT_FALSE(a->IsTriggerSet("isDead"));  // the transition took it
  a->Advance(3.0f);
  a->SetTrigger("isDead");
  // The transition is marked not to restart, so the state and its clock carry on: 3.0 + 0.5 = 3.5.
  // The trigger is still used up, so it cannot fire later.
  a->Advance(0.5f);
  EXPECT_EQ(a->CurrentState(), "Death");
  EXPECT_FLOAT_EQ(a->LayerTime(0), 3.5f);  // the clock runs on: the pose holds at the clip's end
  EXPECT_FALSE(a->IsTriggerSet("isDead"));

  // A pooled boss that comes back starts fresh.
  scene->Find("Boss")->SetActive(false);
  scene->Find("Boss")->SetActive(true);
  // Reactivation also brings back the start state, so death does not hold across reuse.
  EXPECT_EQ(a->CurrentState(), "Walk");
  EXPECT_EQ(a->LayerTime(0), 0.0f);
}

TEST(AnimatorTest, TheSceneClockDrivesPlayback) {
  auto scene = LoadPlayingBoss();
  Animator* a = scene->Find("Boss")->GetComponent<Animator>();
  // The clock is global, so it is reset to keep time from other tests out of this one.
  Time::Reset();
  for (int i = 0; i < 3; ++i) {
    Time::BeginFrame(0.1f);
    scene->RunStarts();
    // Advance is not called here; the updates must move the layer by each frame's delta, three
    // times 0.1.
    scene->RunUpdates();
  }
  EXPECT_NEAR(a->LayerTime(0), 0.3f, 1e-5f);
}

}  // namespace
}  // namespace Ostrel::Platform
