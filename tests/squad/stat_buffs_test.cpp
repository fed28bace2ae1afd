/*
 * Checks the set of four stat buffs: what a gain changes, how long it lasts and which types are
 * turned down. A parameterised test runs one row per stat type, and two plain tests cover refused
 * types and buffs that overlap. Time passes only through Update, so the durations are exact.
 */
#include "squad/stat_buffs.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace Ostrel::Kv {
namespace {

// The value expected from each getter after gaining the type. Fire rate is a fraction, 0.5 for
// +50%, while the other three are in percent, 20 for +20%.
struct GainCase {
  BuffType type;
  float fireRate, damage, crit, peneRate;
  const char* notice;
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const GainCase& c, std::ostream* os) {
  *os << Testing::CaseName(c.type);
}

class StatBuffsGainTest : public testing::TestWithParam<GainCase> {};

TEST_P(StatBuffsGainTest, SetsOnlyItsOwnValueForFifteenSeconds) {
  const GainCase& c = GetParam();
  StatBuffs buffs(nullptr);
  ASSERT_TRUE(buffs.AddBuff(c.type));
  EXPECT_FLOAT_EQ(buffs.FireRate(), c.fireRate);
  EXPECT_FLOAT_EQ(buffs.Damage(), c.damage);
  EXPECT_FLOAT_EQ(buffs.Crit(), c.crit);
  EXPECT_FLOAT_EQ(buffs.PeneRate(), c.peneRate);
  EXPECT_EQ(StatBuffs::Notice(c.type), c.notice);

  buffs.Update(14.5f);
  // With one value set and the rest zero, the sum is enough to show that the gain is still running
  // and nothing else has joined it.
  EXPECT_FLOAT_EQ(buffs.FireRate() + buffs.Damage() + buffs.Crit() + buffs.PeneRate(),
                  c.fireRate + c.damage + c.crit + c.peneRate);
  buffs.Update(0.5f);
  EXPECT_FLOAT_EQ(buffs.FireRate() + buffs.Damage() + buffs.Crit() + buffs.PeneRate(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStatType, StatBuffsGainTest,
    testing::Values(GainCase{BuffType::FireRate, 0.5f, 0, 0, 0, "Fire rate +50%"},
                    GainCase{BuffType::Damage, 0, 20.0f, 0, 0, "Attack +20%"},
                    GainCase{BuffType::Crit, 0, 0, 30.0f, 0, "Crit rate +30%"},
                    GainCase{BuffType::PeneRate, 0, 0, 0, 35.0f, "Penestration chance +35%"}),
    Testing::NameAsPrinted());

TEST(StatBuffsTest, OtherTypesAreRefusedAndChangeNothing) {
  StatBuffs buffs(nullptr);
  for (BuffType type : {BuffType::Multifly, BuffType::Plus, BuffType::Divide, BuffType::Minus,
                        BuffType::Turret, BuffType::Spike, BuffType::Wall, BuffType::Mine}) {
    // The return value is how a caller learns that a gate is not a stat buff; the notice is empty
    // to match.
    EXPECT_FALSE(buffs.AddBuff(type)) << static_cast<int>(type);
    EXPECT_EQ(StatBuffs::Notice(type), "");
  }
  EXPECT_FLOAT_EQ(buffs.FireRate() + buffs.Damage() + buffs.Crit() + buffs.PeneRate(), 0.0f);
}

TEST(StatBuffsTest, DifferentTypesRunSideBySideAndEndOnTheirOwn) {
  StatBuffs buffs(nullptr);
  buffs.AddBuff(BuffType::Damage);
  buffs.Update(5.0f);
  // Gained at 5 s, so its 15 s end at 20 s, untouched by the damage buff ending earlier.
  buffs.AddBuff(BuffType::Crit);
  buffs.Update(10.0f);  // damage ends at 15 s, crit runs until 20 s
  EXPECT_FLOAT_EQ(buffs.Damage(), 0.0f);
  EXPECT_FLOAT_EQ(buffs.Crit(), 30.0f);
  buffs.Update(5.0f);
  EXPECT_FLOAT_EQ(buffs.Crit(), 0.0f);
}

}  // namespace
}  // namespace Ostrel::Kv
#include "support/case_name.h"
