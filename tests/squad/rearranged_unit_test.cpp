/*
 * Moves one pooled soldier with RearrangedUnit and checks arrival, overshoot and what happens when
 * the soldier's object is reused during the move. The fixture starts the soldier at the origin
 * with its transition mark set, so a cleared mark shows that the move has finished.
 */
#include "squad/rearranged_unit.h"

#include <gtest/gtest.h>

#include "squad/squad_scene.h"
#include "squad/stat_buffs.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv {
namespace {

class RearrangedUnitTest : public SquadScene {
 protected:
  void SetUp() override {
    SquadScene::SetUp();
    unit = UserUnit::Create(&buffs);
    unit->SetLocalPos(glm::vec3(0.0f));
    unit->isTransitioning = true;
  }
  void TearDown() override {
    unit->Retire();
    SquadScene::TearDown();
  }

  StatBuffs buffs{nullptr};
  UserUnit* unit = nullptr;
};

TEST_F(RearrangedUnitTest, ASoldierAlreadyInItsSlotIsDoneAtOnce) {
  RearrangedUnit move(unit, glm::vec3(0.0f));
  EXPECT_TRUE(move.HasDone());
  EXPECT_FALSE(unit->isTransitioning);
}

TEST_F(RearrangedUnitTest, GlidesLinearlyAndClearsTheHandOverMarkOnArrival) {
  RearrangedUnit move(unit, glm::vec3(3.0f, 0.0f, -1.5f));
  move.Update(0.25f);
  // The glide covers three times its length per second: 0.25 s gives 0.75 of 3.0, which is 2.25.
  EXPECT_FLOAT_EQ(unit->LocalPos().x, 2.25f);
  EXPECT_TRUE(unit->isTransitioning);
  move.Update(0.25f);  // overshoot is clamped
  EXPECT_TRUE(move.HasDone());
  EXPECT_FLOAT_EQ(move.t, 1.0f);
  EXPECT_EQ(unit->LocalPos(), glm::vec3(3.0f, 0.0f, -1.5f));
  EXPECT_FALSE(unit->isTransitioning);
}

TEST_F(RearrangedUnitTest, LeavesASoldierAloneOnceItsObjectServesAnother) {
  RearrangedUnit move(unit, glm::vec3(3.0f, 0.0f, 0.0f));
  unit->Destroy();
  // This is the same object serving a new soldier, so neither its position nor its mark may be
  // touched by the old move.
  UserUnit* reused = Reuse(unit, &buffs);
  reused->SetLocalPos(glm::vec3(-1.0f, 0.0f, 0.0f));
  reused->isTransitioning = true;
  move.Update(0.5f);
  EXPECT_TRUE(move.HasDone());
  EXPECT_EQ(reused->LocalPos(), glm::vec3(-1.0f, 0.0f, 0.0f));
  EXPECT_TRUE(reused->isTransitioning);
}

}  // namespace
}  // namespace Ostrel::Kv
