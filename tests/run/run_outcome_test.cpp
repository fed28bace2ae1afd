#include "run/run_outcome.h"

#include <gtest/gtest.h>

namespace Ostrel::Kv {
namespace {

TEST(RunOutcomeTest, WinLoseOrUndecided) {
  using enum RunOutcome;
  constexpr GameMode N = GameMode::Normal, E = GameMode::Endless;
  struct Case {
    GameMode mode;
    bool hasDone;
    int total;
    bool hordeDone;
    RunOutcome expected;
  };
  const Case cases[] = {
      {N, false, 5, false, Undecided},  // running
      {N, false, 5, true, Win},         // the horde is exhausted
      {N, false, 0, false, Lose},       // the squad is gone first
      {N, false, 0, true, Win},         // both in one tick: a win
      {E, false, 5, false, Undecided},  // running
      {E, false, 5, true, Undecided},   // Endless ignores the horde
      {E, false, 0, false, Win},        // and never loses
      {E, false, 0, true, Win},         // whatever the horde
      {N, true, 0, true, Undecided},    // decided once
      {E, true, 0, false, Undecided},   // decided once
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecideRunOutcome(c.mode, c.hasDone, c.total, c.hordeDone), c.expected)
        << static_cast<int>(c.mode) << " done=" << c.hasDone << " total=" << c.total
        << " horde=" << c.hordeDone;
  }
}

}  // namespace
}  // namespace Ostrel::Kv
