/*
 * Lays a pooled Spike, runs frames and checks when it strikes, whom it hits and how it returns to
 * its pool. The fixture builds the template by hand, and the scale of its Marker child decides the
 * number of points and their reach. The points strike as a group, so a receiver near two of them
 * takes one hit per strike. A reused spike keeps its points but starts its countdown again.
 */
#include "combat/spike.h"

#include <gtest/gtest.h>

#include "combat/combat_scene.h"
#include "foundation/game_session.h"
#include "foundation/pool_manager.h"
#include "foundation/run_state.h"

namespace Ostrel::Kv {
namespace {

using Testing::FakeZombie;

class SpikeTest : public ::testing::Test {
 protected:
  // The template must be complete before Start wakes the scene and its pools.
  void SetUp() override {
    Platform::Node* t = world.AddTemplate("Spike", 0);
    world.scene.CreateNode("Marker", t)->SetLocalScale({10.0f, 1.0f, 3.0f});
    Platform::Node* root = world.scene.CreateNode("Root", t);
    Platform::Node* view = world.scene.CreateNode("View", t);
    Platform::Node* point = world.scene.CreateNode("Point", world.templates);
    Spike* s = t->AddComponent<Spike>();
    s->root = root;
    s->viewTF = view;
    s->pointTemplate = point;
    world.Start();
  }

  Spike* Lay(glm::vec3 at) {
    Platform::Node* n = PoolManager::GetObject("Spike");
    n->SetPosition(at);
    return n->GetComponent<Spike>();
  }

  // Runs whole frames and rounds up: 0.9 s takes 29 frames, or 0.90625 s, and the surplus adds up
  // over successive calls. 1/32 is exact in binary, so the frame count does not drift.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 32.0f) world.Frame(1.0f / 32.0f);
  }

  Testing::CombatScene world;
};

TEST_F(SpikeTest, MarkerScaleSetsTheRowOfPointsAndTheirReach) {
  Spike* s = Lay({0.0f, 0.0f, 100.0f});
  // The marker is 10 wide and 3 deep: five points 2 apart, from -4 to 4 about the centre, each
  // reaching half the depth, 1.5.
  EXPECT_EQ(s->count, 5);
  EXPECT_FLOAT_EQ(s->radius, 1.5f);
  EXPECT_EQ(s->radiusSize, 2);
  ASSERT_EQ(s->points.size(), 5u);
  const glm::vec3 centre = s->GetNode()->Position();
  for (int i = 0; i < 5; ++i) {
    const glm::vec3 p = s->points[static_cast<size_t>(i)]->Position();
    EXPECT_FLOAT_EQ(p.x - centre.x, -4.0f + 2.0f * i);
    EXPECT_FLOAT_EQ(p.z, centre.z);
  }
  EXPECT_FLOAT_EQ(s->root->LocalPosition().y, Spike::kHiddenY);
}

TEST_F(SpikeTest, StrikesTwiceOncePerReceiverThenGoesBackToItsPool) {
  Spike* s = Lay({0.0f, 0.0f, 100.0f});
  FakeZombie between({1.0f, 0.0f, 100.0f});   // 1 from two points
  FakeZombie atReach({-4.0f, 0.0f, 101.5f});  // exactly the radius away
  // 1.6 from the last point, just over the radius, while a distance of exactly 1.5 still counts.
  FakeZombie beyond({4.0f, 0.0f, 101.6f});
  FakeZombie killed({-2.0f, 0.0f, 99.5f});
  killed.diesOnHit = true;
  for (FakeZombie* z : {&between, &atReach, &beyond, &killed}) world.Place(z);

  Run(0.9f);
  EXPECT_TRUE(between.hits.empty());
  Run(0.3f);  // first strike at about 1.0 s
  EXPECT_EQ(between.hits, std::vector<int>{500});
  EXPECT_EQ(between.hitFrom[0], glm::vec3(0.0f, 0.0f, 100.0f));  // the first point reaching it
  EXPECT_EQ(atReach.hits.size(), 1u);
  EXPECT_TRUE(beyond.hits.empty());
  EXPECT_EQ(killed.hits.size(), 1u);

  Run(1.3f);  // second strike at about 2.35 s
  EXPECT_EQ(between.hits.size(), 2u);
  EXPECT_EQ(atReach.hits.size(), 2u);
  EXPECT_EQ(killed.hits.size(), 1u);
  // This list lives in the run state, outside the spike, and has to be empty again once a strike
  // is over.
  EXPECT_TRUE(GameSession::Current().Run().spikeTargets.empty());
  EXPECT_TRUE(s->GetNode()->ActiveFlag());

  // Brings the total to about 5.8 s, by which time the spike has sunk and been released without a
  // third strike.
  Run(3.3f);
  EXPECT_FALSE(s->GetNode()->ActiveFlag());
  EXPECT_EQ(world.Waiting("Spike"), 1u);
  EXPECT_FLOAT_EQ(s->root->LocalPosition().y, Spike::kHiddenY);
  EXPECT_EQ(between.hits.size(), 2u);

  // Handed out again: the same points, a fresh countdown.
  Spike* again = Lay({0.0f, 0.0f, 100.0f});
  EXPECT_EQ(again, s);
  EXPECT_EQ(again->points.size(), 5u);
  EXPECT_FLOAT_EQ(again->timer, 0.5f);
}

}  // namespace
}  // namespace Ostrel::Kv
