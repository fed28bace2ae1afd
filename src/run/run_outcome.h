// The end of a run. Endless runs always end as a win, once the last soldier is gone; Normal runs
// are won when the horde is exhausted and lost when the squad is gone first. A tick in which both
// happen counts as a win.
#pragma once

#include "foundation/constant.h"

namespace Ostrel::Kv {

enum class RunOutcome { Undecided, Win, Lose };

// hasDone: the run was decided in an earlier tick; hordeDone: the horde reports it is finished.
RunOutcome DecideRunOutcome(GameMode mode, bool hasDone, int total, bool hordeDone);

}  // namespace Ostrel::Kv
