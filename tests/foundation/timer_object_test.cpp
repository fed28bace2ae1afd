/*
 * Checks that a timer counts down by the time step and is done only below zero, so one that lands
 * exactly on 0 is still running.
 */
#include "foundation/timer_object.h"

#include <gtest/gtest.h>

namespace Ostrel::Kv {
namespace {

TEST(TimerObjectTest, DoneOnlyStrictlyBelowZero) {
  struct Case {
    float total;
    float dt;
    bool done;
  };
  const Case cases[] = {
      {0.0f, 0.0f, false}, {0.5f, 0.5f, false}, {0.5f, 0.75f, true}, {0.0f, 0.001f, true}};
  for (const Case& c : cases) {
    TimerObject t(c.total);
    t.Update(c.dt);
    EXPECT_FLOAT_EQ(t.timer, c.total - c.dt);
    EXPECT_EQ(t.HasDone(), c.done) << c.total << " - " << c.dt;
  }
}

}  // namespace
}  // namespace Ostrel::Kv
