/*
 * Checks a box that drifts down the road, loses points when hit and kills soldiers it touches. Its
 * row of hit boxes is registered with the horde, and hits on them cost the box at most one point
 * per frame. It ends either broken, when its marker flies off and the squad then gains a soldier,
 * or escaped past the anchor, without a reward. Either way Destroy() must follow to release its
 * nodes.
 */
#include "road/moving_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "road/road_scene.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv {
namespace {

class MovingBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MovingBox::ReclaimAll();
    road.Start();
    road.Frame(1.0f / 60.0f);
  }

  UserGroup& Squad() { return *road.game->Squad(); }
  const std::string& HpText(const MovingBox& box) { return box.hpTxt->GetText(); }
  bool Registered(const ISeperation* member) {
    const auto& units = road.game->Horde()->units;
    return std::find(units.begin(), units.end(), member) != units.end();
  }

  Testing::RoadScene road;
};

TEST_F(MovingBoxTest, OneHitBoxPerUnitOfWidthRoundedToEven) {
  Platform::Node* body = road.templates->Find("MovingBox")->GetChild(0);
  struct Case {
    float scale;
    std::vector<float> offsets;
  };
  // Halves go to the even count: 2.5 gives 2 boxes and 3.5 gives 4. With n boxes the first sits at
  // -(n - 1) / 2, so 4 boxes start at -1.5.
  const Case cases[] = {
      {3.0f, {-1.0f, 0.0f, 1.0f}},
      {4.0f, {-1.5f, -0.5f, 0.5f, 1.5f}},
      {2.5f, {-0.5f, 0.5f}},
      {3.5f, {-1.5f, -0.5f, 0.5f, 1.5f}},
  };
  for (const Case& c : cases) {
    body->SetLocalScale({c.scale, 1.0f, 1.0f});  // clones made from now on take this width
    MovingBox* box = MovingBox::Create({0.0f, 0.0f, 40.0f}, 5);
    SCOPED_TRACE(c.scale);
    ASSERT_EQ(box->hitBoxes.size(), c.offsets.size());
    box->Update(0.0f, 0.0f);
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
      MovingBox::HitBox* hit = box->hitBoxes[i];
      EXPECT_FLOAT_EQ(hit->offset.x, c.offsets[i]);
      EXPECT_EQ(hit->SPos(), glm::vec3(c.offsets[i], 0.0f, 40.0f));
      EXPECT_EQ(hit->Pos(), hit->SPos());
      EXPECT_TRUE(hit->IsAlive());
      EXPECT_FLOAT_EQ(hit->Radius(), 1.0f);
      EXPECT_FLOAT_EQ(hit->SeperationRadius(), 1.0f);
      EXPECT_EQ(hit->AsDamageReceiver(), static_cast<IDamageReceiver*>(hit));  // hits hurt it
      EXPECT_TRUE(Registered(hit));
    }
  }
}

TEST_F(MovingBoxTest, DriftsSixUnitsPerSecondCarryingLabelAndMarker) {
  MovingBox* box = MovingBox::Create({0.0f, 0.0f, 40.0f}, 12);
  EXPECT_EQ(HpText(*box), "12");
  box->Update(0.5f, 0.0f);
  EXPECT_EQ(box->pos, glm::vec3(0.0f, 0.0f, 37.0f));
  EXPECT_EQ(box->transform->Position(), box->pos);
  EXPECT_EQ(box->hpTF->Position(), box->pos);
  // The marker rides at a fixed offset of (0.1, 3.5, 1) from the box, now at z 37.
  EXPECT_EQ(box->buffTF->Position(), glm::vec3(0.1f, 3.5f, 38.0f));
}

TEST_F(MovingBoxTest, AtMostOnePointPerFrameWhateverHitsLand) {
  MovingBox* box = MovingBox::Create({0.0f, 0.0f, 40.0f}, 5);
  auto* mesh = box->transform->GetChild(1)->GetChild(0)->GetComponent<Platform::Renderer>();
  // A null source has to be accepted here: the hit costs its point whoever dealt it.
  box->hitBoxes[0]->GetDamage(nullptr);
  box->hitBoxes[2]->GetDamage(nullptr);  // a second bullet on another hit box, same frame
  box->GetDamage(9999);
  EXPECT_EQ(box->hp, 4);
  EXPECT_EQ(HpText(*box), "4");
  box->Update(0.05f, 0.0f);
  EXPECT_GT(mesh->GetFloat("_Hit"), 0.0f) << "a hit that leaves points flashes the box";

  // A new frame lifts the limit, so the next hit counts again: 4 becomes 3.
  road.Frame(1.0f / 60.0f);
  box->hitBoxes[1]->GetDamage(nullptr);
  EXPECT_EQ(box->hp, 3);
  EXPECT_FALSE(box->HasDestroy());
}

TEST_F(MovingBoxTest, FifthFrameBreaksTheBoxAndTheSquadGainsASoldierHalfASecondLater) {
  MovingBox* box = MovingBox::Create({0.0f, 0.0f, 40.0f}, 5);
  Platform::Node* marker = box->buffTF;
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_FALSE(box->HasDestroy());
    box->hitBoxes[1]->GetDamage(nullptr);
    road.Frame(1.0f / 60.0f);
  }
  EXPECT_TRUE(box->HasDestroy());
  EXPECT_EQ(box->hp, 0);
  box->GetDamage(1);  // a hit after the box broke, in a later frame
  EXPECT_EQ(box->hp, 0);
  ASSERT_EQ(road.game->TimerObjects().size(), 1u) << "the marker's flight";

  box->Destroy();
  EXPECT_EQ(road.Waiting("MovingBox"), 1u);
  EXPECT_EQ(road.Waiting("BoxHP"), 1u);
  EXPECT_EQ(road.Waiting("BuffUser"), 0u) << "the marker belongs to its flight";
  EXPECT_TRUE(marker->ActiveFlag());
  // Reported dead so that the grid's next rebuild drops them.
  for (MovingBox::HitBox* hit : box->hitBoxes) EXPECT_FALSE(hit->IsAlive());

  // 0.5 s of flight at 1/16 s: the ninth update takes the timer below 0, the next sweep ends it.
  for (int tick = 0; tick < 9; ++tick) {
    road.SweepTimerObjects(0.0625f);
    EXPECT_EQ(Squad().Total(), 1) << "tick " << tick;
  }
  // The soldier joins only now, because the reward comes when the flight is destroyed, not when
  // its time runs out.
  road.SweepTimerObjects(0.0625f);
  EXPECT_EQ(Squad().Total(), 2);
  EXPECT_EQ(road.Waiting("BuffUser"), 1u);
  EXPECT_FALSE(marker->ActiveFlag());
}

TEST_F(MovingBoxTest, HitInTheFrameItBrokeChangesNothing) {
  MovingBox* box = MovingBox::Create({0.0f, 0.0f, 40.0f}, 1);
  box->GetDamage(1);
  ASSERT_TRUE(box->HasDestroy());
  road.Frame(1.0f / 60.0f);
  // The new frame lifts the per-frame limit, so only the broken state can reject this hit;
  // otherwise a second flight would bring a second soldier.
  box->GetDamage(1);
  EXPECT_EQ(box->hp, 0);
  EXPECT_EQ(road.game->TimerObjects().size(), 1u) << "one flight, one soldier";
}

TEST_F(MovingBoxTest, KillsASoldierCloserThanPointEightToAHitBox) {
  UserUnit* soldier = Squad().units.at(0);
  // 0.8 has to come first: the limit is strict, so the soldier survives it and is still there for
  // 0.79.
  for (const float dz : {0.8f, 0.79f}) {
    ASSERT_TRUE(soldier->IsAlive());
    soldier->transform->SetPosition({0.0f, 0.0f, dz});
    MovingBox* box = MovingBox::Create({0.0f, 0.0f, 0.0f}, 5);  // middle hit box at the origin
    // Zero time keeps the box at the origin, and an anchor at -100 keeps it far from escaping,
    // which would need z below -120.
    box->Update(0.0f, -100.0f);
    EXPECT_EQ(!soldier->IsAlive(), dz < 0.8f) << "distance " << dz;
    box->Destroy();
  }
}

TEST_F(MovingBoxTest, EscapesTwentyPastTheAnchorAndReturnsAllThreeNodes) {
  // -14 - 6 x 1.0 = -20 is exactly on the limit and does not count as past; a further 0.01 s makes
  // it -20.06.
  MovingBox* box = MovingBox::Create({0.0f, 0.0f, -14.0f}, 5);
  box->Update(1.0f, 0.0f);  // z -20: not yet past
  EXPECT_FALSE(box->HasDestroy());
  box->Update(0.01f, 0.0f);
  EXPECT_TRUE(box->HasDestroy());
  EXPECT_TRUE(box->isDisappeared);
  box->Destroy();
  EXPECT_EQ(road.Waiting("MovingBox"), 1u);
  EXPECT_EQ(road.Waiting("BoxHP"), 1u);
  EXPECT_EQ(road.Waiting("BuffUser"), 1u);
  EXPECT_TRUE(road.game->TimerObjects().empty());
}

TEST_F(MovingBoxTest, AReleasedBoxWaitsForTheGridToDropItsHitBoxesAndComesBackClean) {
  MovingBox* box = MovingBox::Create({0.0f, 0.0f, 40.0f}, 5);
  box->GetDamage(1);
  box->Update(0.05f, 0.0f);  // mid-flash
  Platform::Node* body = box->transform;
  box->Destroy();
  // A flash cut short would otherwise stay on the pooled body and show on its next use.
  EXPECT_FLOAT_EQ(
      body->GetChild(1)->GetChild(0)->GetComponent<Platform::Renderer>()->GetFloat("_Hit"), 0.0f);

  road.Frame(1.0f / 60.0f);  // the grid has not rebuilt yet: the old hit boxes are still listed
  MovingBox* next = MovingBox::Create({0.0f, 0.0f, 80.0f}, 7);
  // Reusing the box now would change hit boxes that the grid still lists in their old cells.
  EXPECT_NE(next, box);
  next->Destroy();

  // Gives the grid time to rebuild without the dead hit boxes, after which the box may be drawn
  // again.
  road.Frame(1.0f / 60.0f);
  road.Frame(1.0f / 60.0f);
  // Boxes left by earlier tests were released before this one; draw until ours comes back.
  MovingBox* reused = nullptr;
  for (int i = 0; i < 100 && reused != box; ++i) reused = MovingBox::Create({2.0f, 0.0f, 90.0f}, 9);
  ASSERT_EQ(reused, box);
  EXPECT_EQ(reused->hp, 9);
  EXPECT_EQ(HpText(*reused), "9");
  EXPECT_FALSE(reused->HasDestroy());
  EXPECT_FALSE(reused->isDisappeared);
  ASSERT_EQ(reused->hitBoxes.size(), 3u);
  for (MovingBox::HitBox* hit : reused->hitBoxes) {
    EXPECT_TRUE(hit->IsAlive());
    EXPECT_EQ(hit->owner, reused);
    // A leftover cell here would tie the hit box to a place it is no longer in.
    EXPECT_EQ(hit->GetArea(), nullptr);
  }
  reused->GetDamage(1);
  EXPECT_EQ(reused->hp, 8) << "a hit in a new frame counts for the reused box";
}

}  // namespace
}  // namespace Ostrel::Kv
