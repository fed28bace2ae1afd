// Knobs of the stress benchmark (`rearguard --bench --scenario stress`), which holds the horde and
// the squad at a fixed size to measure the game at its full scale. Only the benchmark sets them;
// no option of a played run reaches them, so in play they keep their defaults and the rules hold.
#pragma once

namespace Ostrel::Kv::StressKnobs {

// The horde is refilled to its full size every tick, without the per-tick cap, even when empty.
inline bool holdHorde = false;
// The squad never shrinks: soldiers take no damage and no gate or item removes one, and no gate
// adds one beyond this size (0: no squad knob).
inline int heldSquad = 0;

}  // namespace Ostrel::Kv::StressKnobs
