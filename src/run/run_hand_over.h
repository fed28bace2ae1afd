// Handing a timed effect to the run. Without a live run (the scene is going away, or a tool
// drives zombies on their own) the effect ends at once, so its pooled objects go straight back.
#pragma once

#include "foundation/timer_object.h"

namespace Ostrel::Kv {

void HandToRun(TimerObject* obj);

}  // namespace Ostrel::Kv
