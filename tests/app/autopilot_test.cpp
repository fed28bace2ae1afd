/*
 * Checks the two decisions behind the autopilot's steering: what a gate is worth to a squad of a
 * given size, and which x it can head for among blocked spans. Both tests of tables run the
 * function once or twice per row and compare plain results, so no scene or session is needed.
 */
#include "app/autopilot.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ostrel::Kv::App {
namespace {

struct GateCase {
  BuffType type;
  int value;
};

// Head-count gates rank by the squad they lead to; emptying the squad is the worst of all.
TEST(GateWorthTest, RanksHeadCountGatesByTheSquadTheyLeadTo) {
  struct Case {
    int squad;
    GateCase better;
    GateCase worse;
  };
  // From the sixth row on, a head-count gate meets another kind: one more soldier outranks a
  // fire-rate gate, while a loss ranks below even a turret or damage gate.
  const std::vector<Case> cases = {
      {3, {BuffType::Multifly, 2}, {BuffType::Plus, 2}},  // 6 beats 5
      {1, {BuffType::Plus, 2}, {BuffType::Multifly, 2}},  // 3 beats 2
      {10, {BuffType::Minus, 3}, {BuffType::Divide, 2}},  // 7 beats 5
      {4, {BuffType::Divide, 2}, {BuffType::Minus, 3}},   // 2 beats 1
      {3, {BuffType::Divide, 3}, {BuffType::Minus, 3}},   // 1 beats none
      {2, {BuffType::Plus, 1}, {BuffType::FireRate, 1}},
      {1, {BuffType::Turret, 1}, {BuffType::Minus, 1}},
      {20, {BuffType::Damage, 1}, {BuffType::Minus, 2}},
      {5, {BuffType::Spike, 1}, {BuffType::Mine, 1}},
  };
  for (const Case& c : cases) {
    // The comparison is strict, so a tie fails too. Both gates are scored for the same squad,
    // since Plus 2 beats Multifly 2 at one soldier and loses to it at three.
    EXPECT_GT(GateWorth(c.better.type, c.better.value, c.squad),
              GateWorth(c.worse.type, c.worse.value, c.squad))
        << "squad " << c.squad << ": " << static_cast<int>(c.better.type) << " vs "
        << static_cast<int>(c.worse.type);
  }
}

TEST(GateWorthTest, ADivisorBelowOneChangesNothing) {
  EXPECT_EQ(GateWorth(BuffType::Divide, 0, 6), 0.0f);
}

TEST(NearestFreeXTest, PicksTheFreeXNearestToTheAim) {
  struct Case {
    const char* name;
    float desired;
    float from;
    std::vector<Span> blocked;
    std::optional<float> expected;
  };
  // An x strictly inside a span is blocked, and the way out lies 0.01 past its edge. With the
  // overlapping spans, aim 0.5 is blocked from -4 to 4; 4.01 is 3.51 away and -4.01 is 4.51, so
  // 4.01 wins.
  const std::vector<Case> cases = {
      {"free aim", 5.5f, 0.0f, {{-2.0f, 2.0f}}, 5.5f},
      {"aim clamped to the road", 12.0f, 0.0f, {}, 9.0f},
      {"aim blocked: nearer edge", 1.0f, 5.0f, {{-2.0f, 3.0f}}, 3.01f},
      {"span ends are free", 3.0f, 5.0f, {{-2.0f, 3.0f}}, 3.0f},
      {"overlapping spans", 0.5f, 8.0f, {{-4.0f, 1.0f}, {0.5f, 4.0f}}, 4.01f},
      {"everything blocked", 0.0f, 0.0f, {{-9.5f, 0.5f}, {0.0f, 9.5f}}, std::nullopt},
      {"a barrier bars the far side", -5.5f, 5.5f, {{-2.0f, 2.0f, true}}, 2.01f},
      {"a barrier the squad stands in can be left", -5.5f, 0.0f, {{-2.0f, 2.0f, true}}, -5.5f},
      {"a distant hazard may be crossed", -5.5f, 5.5f, {{-2.0f, 2.0f, false}}, -5.5f},
  };
  for (const Case& c : cases) {
    const std::optional<float> x = NearestFreeX(c.desired, 9.0f, c.blocked, c.from);
    // Stops the test on a mismatch, so the expected value read below is known to exist.
    ASSERT_EQ(x.has_value(), c.expected.has_value()) << c.name;
    if (x) {
      // The tolerance is far smaller than the 0.01 step, so 3.0 and 3.01 stay distinct.
      EXPECT_NEAR(*x, *c.expected, 1e-4f) << c.name;
    }
  }
}

}  // namespace
}  // namespace Ostrel::Kv::App
