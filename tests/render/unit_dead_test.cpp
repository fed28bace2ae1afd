/*
 * Checks a corpse from its creation to the return of its pooled node. Create() places the node,
 * Update() plays the death animation through the "_DT" property, and Destroy() passes the node on
 * to an EnemySink, which lowers it and gives it back. Some tests let the timed-object list drive
 * these stages through Tick(); others call Update() and Destroy() directly, setting the timer
 * below 0 before Destroy().
 */
#include "render/unit_dead.h"

#include <gtest/gtest.h>

#include "foundation/pool_manager.h"
#include "render/effects_scene.h"
#include "render/enemy_sink.h"

namespace Ostrel::Kv {
namespace {

using UnitDeadTest = EffectsScene;

// Reads the value back from the renderer on child 0, so it shows what was really applied there,
// not just what the corpse holds.
float ShownTime(const UnitDead& dead) {
  return dead.tf->GetChild(0)->GetComponent<Platform::Renderer>()->GetFloat("_DT");
}

TEST_F(UnitDeadTest, TakesAPooledNodeAndPlacesItWhereTheUnitDied) {
  const glm::quat rot = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
  UnitDead* dead = UnitDead::Create({2.0f, 0.0f, 7.0f}, rot, "UserDead");
  EXPECT_EQ(dead->tf->Name(), "UserDead [copy]");
  EXPECT_TRUE(dead->tf->ActiveInTree());
  EXPECT_EQ(dead->tf->Position(), glm::vec3(2.0f, 0.0f, 7.0f));
  EXPECT_NEAR(glm::dot(dead->tf->Rotation(), rot), 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(dead->timer, UnitDead::kLifeTime);
  dead->timer = -1.0f;
  dead->Destroy();
}

TEST_F(UnitDeadTest, AnimationTimeStartsAtTheFloorAndHoldsItsLastFrame) {
  UnitDead* dead = UnitDead::Create({}, glm::quat(1, 0, 0, 0));
  game->AddTimerObject(dead);
  Tick(0.01f);  // progress 0.02
  EXPECT_FLOAT_EQ(ShownTime(*dead), 0.05f);
  Tick(0.02f);  // progress 0.06
  EXPECT_FLOAT_EQ(ShownTime(*dead), 0.06f);
  // 0.01 + 0.02 + 42 x 0.02 = 0.87 s, and at 2 per second that shows 1.74, still short of the last
  // frame at 1.8.
  for (int i = 0; i < 42; ++i) Tick(0.02f);  // 0.87 s in all
  EXPECT_NEAR(ShownTime(*dead), 1.74f, 1e-4f);
  for (int i = 0; i < 20; ++i) Tick(0.02f);  // 1.27 s: long past the end at 0.9 s
  EXPECT_FLOAT_EQ(ShownTime(*dead), 1.8f);
  ASSERT_EQ(game->TimerObjects().size(), 1u);
  EXPECT_EQ(game->TimerObjects()[0], dead);
}

TEST_F(UnitDeadTest, CustomTimeAndSpeedDoNotChangeTheLifetime) {
  UnitDead* dead = UnitDead::Create({}, glm::quat(1, 0, 0, 0), "EnemyDeadA", 0.5f, 1.0f);
  game->AddTimerObject(dead);
  for (int i = 0; i < 10; ++i) Tick(0.1f);
  EXPECT_FLOAT_EQ(ShownTime(*dead), 0.5f);
  // 1.0 s have passed, which is short of the unchanged 1.75 s lifetime.
  EXPECT_FALSE(dead->HasDone());
  for (int i = 0; i < 8; ++i) Tick(0.1f);  // 1.8 s: the lifetime of 1.75 s is over
  EXPECT_TRUE(dead->HasDone());
}

TEST_F(UnitDeadTest, CorpseSinksFourUnitsThenItsNodeGoesBackToThePool) {
  UnitDead* dead = UnitDead::Create({1.0f, 0.0f, 3.0f}, glm::quat(1, 0, 0, 0));
  Platform::Node* node = dead->tf;
  game->AddTimerObject(dead);
  for (int i = 0; i < 18; ++i) Tick(0.1f);  // 1.8 s: lifetime below 0
  Tick(0.1f);                               // the sweep destroys it and the sink takes over
  ASSERT_EQ(game->TimerObjects().size(), 1u);
  auto* sink = dynamic_cast<EnemySink*>(game->TimerObjects()[0]);
  ASSERT_NE(sink, nullptr);
  EXPECT_EQ(sink->tf, node);
  // The sink joined the list during this sweep and has not moved the node yet.
  EXPECT_EQ(node->Position(), glm::vec3(1.0f, 0.0f, 3.0f));

  Tick(0.5f);
  EXPECT_FLOAT_EQ(node->Position().y, -1.0f);  // 2 units per second
  for (int i = 0; i < 3; ++i) Tick(0.5f);
  EXPECT_FLOAT_EQ(node->Position().y, -4.0f);
  EXPECT_TRUE(node->ActiveFlag());
  Tick(0.5f);  // lifetime below 0 now: the next sweep returns the node
  // A sweep of zero length ends the sink without adding any time.
  Tick(0.0f);
  EXPECT_TRUE(game->TimerObjects().empty());
  EXPECT_FALSE(node->ActiveFlag());
  EXPECT_EQ(PoolManager::Instance()->PoolNamed("EnemyDeadA").InactiveCount(), 1u);
}

TEST_F(UnitDeadTest, PooledCorpsesAreReusedWithFreshState) {
  UnitDead* first = UnitDead::Create({}, glm::quat(1, 0, 0, 0));
  // Leaves progress and a "_DT" override behind, which the next life must not inherit.
  first->Update(1.0f);
  first->timer = -1.0f;
  first->Destroy();  // hands its node to a sink and goes back to its pool
  // The pool may hold prewarmed corpses ahead of the returned one; take them until it comes back.
  UnitDead* second = nullptr;
  // The bound turns a corpse that never comes back into a failed assertion, not an endless loop.
  for (int i = 0; i < 1000 && second != first; ++i)
    second = UnitDead::Create({}, glm::quat(1, 0, 0, 0));
  ASSERT_EQ(second, first);
  EXPECT_EQ(second->progress, 0.0f);
  EXPECT_FLOAT_EQ(second->timer, UnitDead::kLifeTime);
  EXPECT_NE(second->tf, nullptr);
  EXPECT_FALSE(second->renderer.propertyBlock.Has("_DT"));
}

TEST_F(UnitDeadTest, ARecycledCorpseShowsItsFirstFrameThoughItsLastLifeShowedTheSame) {
  UnitDead* first = UnitDead::Create({}, glm::quat(1, 0, 0, 0));
  first->Update(0.01f);
  ASSERT_FLOAT_EQ(ShownTime(*first), 0.05f);
  first->timer = -1.0f;
  first->Destroy();
  UnitDead* second = nullptr;
  for (int i = 0; i < 1000 && second != first; ++i)
    second = UnitDead::Create({}, glm::quat(1, 0, 0, 0));
  ASSERT_EQ(second, first);
  second->Update(0.01f);
  // Both lives start by showing 0.05. If the last written value outlived the reuse, the write
  // could be skipped as no change and the emptied overrides would lack "_DT".
  EXPECT_TRUE(second->renderer.propertyBlock.Has("_DT"));
  EXPECT_FLOAT_EQ(ShownTime(*second), 0.05f);
}

TEST_F(UnitDeadTest, UnknownPoolIsAClearError) {
  EXPECT_THROW(UnitDead::Create({}, glm::quat(1, 0, 0, 0), "NoSuchCorpse"), std::logic_error);
}

}  // namespace
}  // namespace Ostrel::Kv
