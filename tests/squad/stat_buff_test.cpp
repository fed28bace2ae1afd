/*
 * Steps a single StatBuff through gain, renewal and expiry by calling Update with chosen times.
 * Add sets the value and the time left, Update counts down and clears the value at zero.
 */
#include "squad/stat_buff.h"

#include <gtest/gtest.h>

namespace Ostrel::Kv {
namespace {

TEST(StatBuffTest, RunsForItsFullTimeThenClearsItsValue) {
  StatBuff buff(BuffType::Damage, nullptr);
  buff.Add(20.0f, 15.0f);
  EXPECT_FLOAT_EQ(buff.GetProgress(), 0.0f);

  // Quarters are exact in binary, so 14.75 and 0.25 add up to 15 without rounding.
  buff.Update(14.75f);
  EXPECT_FLOAT_EQ(buff.Value, 20.0f);
  EXPECT_FLOAT_EQ(buff.GetProgress(), 14.75f / 15.0f);

  buff.Update(0.25f);  // exactly 0 left: over
  EXPECT_FLOAT_EQ(buff.Value, 0.0f);
  EXPECT_LE(buff.time, 0.0f);
}

TEST(StatBuffTest, ARegainRestartsTheFullTimeAndReplacesTheValue) {
  StatBuff buff(BuffType::FireRate, nullptr);
  buff.Add(0.5f, 15.0f);
  buff.Update(10.0f);
  buff.Add(0.5f, 15.0f);
  EXPECT_FLOAT_EQ(buff.time, 15.0f);
  EXPECT_FLOAT_EQ(buff.max, 15.0f);
  EXPECT_FLOAT_EQ(buff.Value, 0.5f);  // replaced, not 1.0

  // The first gain alone would have ended at 15 s; the renewal at 10 s moves the end to 25 s.
  buff.Update(14.5f);  // 24.5 s after the first gain
  EXPECT_FLOAT_EQ(buff.Value, 0.5f);
  buff.Update(0.5f);  // 25 s
  EXPECT_FLOAT_EQ(buff.Value, 0.0f);
}

TEST(StatBuffTest, AnIdleBuffStaysIdle) {
  StatBuff buff(BuffType::Crit, nullptr);
  buff.Update(1.0f);
  EXPECT_FLOAT_EQ(buff.time, 0.0f);
  EXPECT_FLOAT_EQ(buff.Value, 0.0f);

  buff.Add(30.0f, 1.0f);
  buff.Update(2.0f);
  const float after = buff.time;
  buff.Update(2.0f);  // expired buffs no longer count down
  EXPECT_FLOAT_EQ(buff.time, after);
}

}  // namespace
}  // namespace Ostrel::Kv
