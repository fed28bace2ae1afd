/*
 * Checks a timed flight that carries a pooled node to the squad while a curve lifts it. A flight
 * moves once it is in the game's timed-object list and Tick() sweeps that list. After its lifetime
 * has run out, the next sweep destroys it, which returns the node to its pool and then runs the
 * callback.
 */
#include "render/unit_curve.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/game_types.h"
#include "foundation/pool_manager.h"
#include "squad/squad_scene.h"
#include "squad/user_group.h"

namespace Ostrel::Kv {
namespace {

class UnitCurveTest : public SquadScene {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    SquadScene::SetUp();
    squad->SetPosition({4.0f, 0.0f, -10.0f});
    game->SetSquad(std::make_unique<UserGroup>(squad, nullptr, camera));
    node = PoolManager::GetObject("Grenade");
    node->SetPosition({0.0f, 2.0f, 6.0f});
  }

  void Tick(float dt) { game->UpdateTimerObjects(dt); }

  // The curve returns its input, so the lift at share t is simply 3t.
  Platform::AnimationCurve lift = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Platform::Node* node = nullptr;
};

TEST_F(UnitCurveTest, EachFrameCoversAGrowingShareOfTheWayLeftPlusTheLift) {
  game->AddTimerObject(UnitCurve::Create(node, &lift, 0.5f, nullptr));
  const glm::vec3 q = game->Squad()->Pos();
  const glm::vec3 start = node->Position();
  Tick(0.125f);  // t = 0.25
  const glm::vec3 first = start + 0.25f * (q - start) + glm::vec3(0.0f, 0.75f, 0.0f);
  EXPECT_NEAR(glm::distance(node->Position(), first), 0.0f, 1e-5f);
  Tick(0.125f);  // t = 0.5, from where it is now
  // Each step starts from the current position, lift included: half of what is left, plus 3 x 0.5
  // = 1.5 of new lift.
  const glm::vec3 second = first + 0.5f * (q - first) + glm::vec3(0.0f, 1.5f, 0.0f);
  EXPECT_NEAR(glm::distance(node->Position(), second), 0.0f, 1e-5f);
}

TEST_F(UnitCurveTest, ArrivesAtTheSquadPlusThreeTimesTheCurveWhenTheTimeIsUp) {
  game->AddTimerObject(UnitCurve::Create(node, &lift, 0.5f, nullptr));
  const glm::vec3 q = game->Squad()->Pos();
  // Four ticks make 0.5 s and t = 1, so the last step covers all that is left, whatever the
  // earlier ones did.
  for (int i = 0; i < 4; ++i) Tick(0.125f);
  EXPECT_NEAR(glm::distance(node->Position(), q + glm::vec3(0.0f, 3.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(UnitCurveTest, EndsByReturningTheNodeThenCallingBack) {
  int calls = 0;
  bool nodeWasBack = false;
  UnitCurve* flight = UnitCurve::Create(node, &lift, 0.5f, [&] {
    ++calls;
    nodeWasBack = !node->ActiveFlag();
  });
  game->AddTimerObject(flight);
  for (int i = 0; i < 6; ++i) Tick(0.125f);  // lifetime below 0 after the 5th update
  EXPECT_TRUE(game->TimerObjects().empty());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(nodeWasBack);
}

TEST_F(UnitCurveTest, ACallbackThatStartsAnotherFlightGetsAnotherObject) {
  UnitCurve* next = nullptr;
  UnitCurve* flight = UnitCurve::Create(node, &lift, 0.5f, [&] {
    Platform::Node* other = PoolManager::GetObject("Grenade");
    next = UnitCurve::Create(other, &lift, 0.5f, nullptr);
    game->AddTimerObject(next);
  });
  flight->timer = -1.0f;
  flight->Destroy();
  ASSERT_NE(next, nullptr);
  // The flight must not be back in its pool while its callback runs, or Create() could hand out
  // the same object and the cleanup would wipe the new flight's data.
  EXPECT_NE(next, flight);
  EXPECT_EQ(next->total, 0.5f);
  EXPECT_FALSE(static_cast<bool>(flight->callback));
}

}  // namespace
}  // namespace Ostrel::Kv
