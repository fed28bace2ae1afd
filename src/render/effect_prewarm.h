// Fills the process-wide effect pools up front, so that the death and motion effects of a run
// are recycled from the first mass kill on instead of being made mid-run.
#pragma once

namespace Ostrel::Kv {

void PrewarmEffectPools();

}  // namespace Ostrel::Kv
