#include "run/gate_sweep.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "foundation/handle.h"

namespace Ostrel::Kv {
namespace {

struct FakeGate : Recyclable {
  std::string name;
  float z = 0.0f;
  bool overlapped = false;  // the squad stands on it
  bool hidden = false;
  bool done = false;  // sinking finished
  int updates = 0;
  int destroys = 0;
  int hides = 0;
  Ref<FakeGate> linkedBox;

  bool IsHidden() const { return hidden; }
  bool IsOutOfView(float anchorZ) const { return z < anchorZ - 15.0f; }
  void Hide() {
    ++hides;
    hidden = true;
  }
  bool HasDone() const { return done; }
  void Update(float) { ++updates; }
  void Destroy() { ++destroys; }
  void Reuse() { Recycle(); }
};

class GateSweepTest : public ::testing::Test {
 protected:
  // Appends a linked pair the way the road events do: left first, then right.
  std::pair<FakeGate*, FakeGate*> AddPair(const std::string& name, float z) {
    FakeGate& left = store_.emplace_back();
    FakeGate& right = store_.emplace_back();
    left.name = name + "L";
    right.name = name + "R";
    left.z = right.z = z;
    left.linkedBox = Ref<FakeGate>(&right);
    right.linkedBox = Ref<FakeGate>(&left);
    gates.push_back(&left);
    gates.push_back(&right);
    return {&left, &right};
  }
  void Sweep(float anchorZ = 0.0f) {
    SweepGates(
        gates, 0.1f, anchorZ, [](const FakeGate& g) { return g.overlapped; },
        [this](const FakeGate& g) { effects.push_back(g.name); });
  }

  std::deque<FakeGate> store_;
  std::vector<FakeGate*> gates;
  std::vector<std::string> effects;
};

TEST_F(GateSweepTest, OverlappingBothGatesTheOneAddedSecondWins) {
  auto [left, right] = AddPair("a", 10.0f);
  left->overlapped = right->overlapped = true;
  Sweep();
  EXPECT_EQ(effects, std::vector<std::string>{"aR"});
  EXPECT_EQ(right->destroys, 1);
  EXPECT_TRUE(left->hidden);  // sunk, and so skipped as hidden: no second effect
  EXPECT_EQ(left->destroys, 0);
  EXPECT_EQ(left->updates, 1);  // still sinking
  ASSERT_EQ(gates.size(), 1u);
  EXPECT_EQ(gates[0], left);
}

TEST_F(GateSweepTest, CrossingOnePairLeavesTheOthersAlone) {
  auto [aL, aR] = AddPair("a", 10.0f);
  auto [bL, bR] = AddPair("b", 40.0f);
  aL->overlapped = true;
  Sweep();
  EXPECT_EQ(effects, std::vector<std::string>{"aL"});
  EXPECT_TRUE(aR->hidden);
  EXPECT_FALSE(bL->hidden || bR->hidden);
  EXPECT_EQ((std::vector<FakeGate*>{aR, bL, bR}), gates);
  EXPECT_EQ(bL->updates + bR->updates, 2);
}

// A partner that was recycled meanwhile is not the partner any more and must not be sunk.
TEST_F(GateSweepTest, AStalePartnerIsLeftAlone) {
  auto [left, right] = AddPair("a", 10.0f);
  gates.erase(gates.begin());
  left->Reuse();
  right->overlapped = true;
  Sweep();
  EXPECT_EQ(left->hides, 0);
  EXPECT_EQ(effects, std::vector<std::string>{"aR"});
}

TEST_F(GateSweepTest, GatesLeftBehindSinkThenGo) {
  auto [left, right] = AddPair("a", -15.5f);
  Sweep(0.0f);  // z < anchorZ - 15: out of view
  EXPECT_TRUE(left->hidden && right->hidden);
  EXPECT_EQ(left->updates, 1);
  right->overlapped = true;  // hidden gates are never tested again
  Sweep(0.0f);
  EXPECT_TRUE(effects.empty());
  EXPECT_EQ(gates.size(), 2u);
  left->done = right->done = true;
  Sweep(0.0f);
  EXPECT_TRUE(gates.empty());
  EXPECT_EQ(left->destroys, 1);
  EXPECT_EQ(right->destroys, 1);
  EXPECT_TRUE(effects.empty());
}

// Standing on a gate at the moment it leaves the view still counts: the test comes first.
TEST_F(GateSweepTest, CrossingIsTestedBeforeTheOutOfViewHide) {
  auto [left, right] = AddPair("a", -15.5f);
  left->overlapped = true;
  Sweep(0.0f);
  EXPECT_EQ(effects, std::vector<std::string>{"aL"});
  EXPECT_EQ(left->destroys, 1);
}

}  // namespace
}  // namespace Ostrel::Kv
