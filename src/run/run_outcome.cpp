/*
 * Maps the state of a tick to an outcome through ordered tests, win before loss.
 */
#include "run/run_outcome.h"

namespace Ostrel::Kv {

RunOutcome DecideRunOutcome(GameMode mode, bool hasDone, int total, bool hordeDone) {
  // A decided run reports Undecided again, so the caller's end sequence starts once.
  if (hasDone) return RunOutcome::Undecided;
  const bool won =
      (mode == GameMode::Endless && total == 0) || (mode == GameMode::Normal && hordeDone);
  if (won) return RunOutcome::Win;
  if (total == 0) return RunOutcome::Lose;
  return RunOutcome::Undecided;
}

}  // namespace Ostrel::Kv
