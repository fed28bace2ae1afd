/*
 * Covers the table that gates are drawn from and the two helpers that go with it. GetBuffs
 * shuffles one shared table in place and returns a reference to it, so each draw starts from the
 * order the last one left, and the tests must copy whatever they want to compare later.
 * GetGatePair then picks two entries of different kinds from a table passed to it, and
 * GetBuffValue gives the percentage for a stat gate.
 */
#include "road/utils_buffs.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

#include "foundation/extension.h"
#include "platform/core/time.h"

namespace Ostrel::Kv {
namespace {

using BT = BuffType;

// Each test starts in a fresh session, with the table in table order.
class GateTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    Platform::Time::UseSimulatedWallClock(7);
  }
  void TearDown() override { Platform::Time::Reset(); }
};

TEST_F(GateTableTest, StartsWithTheFourteenGatesInTableOrder) {
  // Order matters as much as content, because a shuffle permutes positions: moving a row changes
  // what a given seed yields. Minus 3 is listed twice on purpose of the comparison, and PeneRate
  // and Wall do not occur.
  const std::vector<BuffData> expected{
      {BT::Plus, 1},   {BT::Multifly, 2}, {BT::Minus, 1}, {BT::Minus, 3},    {BT::Minus, 5},
      {BT::Divide, 2}, {BT::Minus, 3},    {BT::Minus, 4}, {BT::FireRate, 1}, {BT::Damage, 1},
      {BT::Crit, 1},   {BT::Turret, 1},   {BT::Spike, 1}, {BT::Mine, 1}};
  EXPECT_EQ(Utils::Buffs(), expected);
}

// Two draws in one frame and one millisecond share a seed, so the second applies the same
// permutation again to the already shuffled table.
TEST_F(GateTableTest, ShufflesInPlaceWithTheFrameCounterAsSeed) {
  const std::vector<BuffData> before = Utils::Buffs();
  // Shuffling the indices 0 to 13 with the same seed records the permutation: sigma[i] is the old
  // position of what ends up at i. If sigma[0] were 5, the first draw would put before[5], Divide
  // 2, in front, and the second would put once[5] there.
  std::vector<int> sigma(before.size());
  std::iota(sigma.begin(), sigma.end(), 0);
  Extension::Shuffle(sigma, static_cast<int>(Platform::Time::FrameCount()));

  std::vector<BuffData>& first = Utils::GetBuffs();
  EXPECT_EQ(&first, &Utils::Buffs());
  // Has to be a copy, since first refers to the table that the next draw reorders.
  const std::vector<BuffData> once = first;
  const std::vector<BuffData> twice = Utils::GetBuffs();
  ASSERT_EQ(once.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(once[i], before[static_cast<std::size_t>(sigma[i])]) << i;
    EXPECT_EQ(twice[i], once[static_cast<std::size_t>(sigma[i])]) << i;
  }
  EXPECT_NE(once, before);  // this seed moves entries; an unshuffled table would pass otherwise
}

TEST(GetBuffValueTest, PercentOfStatGatesOnly) {
  struct Case {
    BT type;
    float value;
  };
  const Case cases[] = {{BT::Multifly, 0},  {BT::Plus, 0},    {BT::Divide, 0}, {BT::Minus, 0},
                        {BT::FireRate, 50}, {BT::Damage, 20}, {BT::Crit, 30},  {BT::PeneRate, 35},
                        {BT::Turret, 0},    {BT::Spike, 0},   {BT::Wall, 0},   {BT::Mine, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::GetBuffValue(c.type), c.value) << static_cast<int>(c.type);
  }
}

TEST(GetGatePairTest, SecondGateIsTheFirstLaterEntryOfAnotherKind) {
  struct Case {
    std::vector<BuffData> table;
    BuffData left, right;
  };
  const Case cases[] = {
      // Minus never pairs with Minus, whatever the amounts.
      {{{BT::Minus, 3}, {BT::Minus, 5}, {BT::Minus, 1}, {BT::Crit, 1}, {BT::Plus, 1}},
       {BT::Minus, 3},
       {BT::Crit, 1}},
      {{{BT::Multifly, 2}, {BT::Divide, 2}, {BT::Plus, 1}}, {BT::Multifly, 2}, {BT::Divide, 2}},
      {{{BT::Mine, 1}, {BT::Mine, 1}, {BT::Turret, 1}}, {BT::Mine, 1}, {BT::Turret, 1}},
  };
  for (const Case& c : cases) {
    // In the first case the scan starts after Minus 3, passes over Minus 5 and Minus 1, and stops
    // at Crit, never reaching Plus.
    const auto [left, right] = Utils::GetGatePair(c.table);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
  }
}

TEST(GetGatePairTest, RejectsATableWithoutASecondKind) {
  EXPECT_THROW(Utils::GetGatePair({}), std::invalid_argument);
  // Different amounts do not make different kinds, so this table fails just as the empty one does.
  EXPECT_THROW(Utils::GetGatePair({{BT::Minus, 1}, {BT::Minus, 4}}), std::invalid_argument);
}

}  // namespace
}  // namespace Ostrel::Kv
