/*
 * Checks in one table the readings a boss gauge is built from: caption, value text, fill share and
 * boss flag, for kills counted against a milestone and for a boss's remaining hp.
 */
#include "screens/boss_gauge.h"

#include <gtest/gtest.h>

namespace Ostrel::Kv {
namespace {

TEST(BossGaugeTest, ShowsTheBossHpShareOrTheKillsAgainstTheNextMilestone) {
  // The fill stays within 0 to 1 while the kill text does not: 2001 of 2000 prints as it is over a
  // full bar. Hp of -40 prints 0.
  struct Case {
    BossGauge::Reading reading;
    const char* caption;
    const char* value;
    float fill;
    bool boss;
  } cases[] = {
      {BossGauge::ForProgress(0, 2000), "Next boss", "0/2000", 0.0f, false},
      {BossGauge::ForProgress(500, 2000), "Next boss", "500/2000", 0.25f, false},
      // After the first boss the milestone has moved on twice (its arrival and its death).
      {BossGauge::ForProgress(3000, 6000), "Next boss", "3000/6000", 0.5f, false},
      {BossGauge::ForProgress(2001, 2000), "Next boss", "2001/2000", 1.0f, false},
      {BossGauge::ForBoss(3500, 3500.0f), "Boss", "3500", 1.0f, true},
      {BossGauge::ForBoss(875, 3500.0f), "Boss", "875", 0.25f, true},
      {BossGauge::ForBoss(-40, 3500.0f), "Boss", "0", 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + c.value);
    EXPECT_EQ(c.reading.caption, c.caption);
    EXPECT_EQ(c.reading.value, c.value);
    EXPECT_FLOAT_EQ(c.reading.fill, c.fill);
    EXPECT_EQ(c.reading.boss, c.boss);
  }
}

}  // namespace
}  // namespace Ostrel::Kv
