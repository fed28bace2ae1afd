// The run controller's sweep of the gates. Like every sweep it walks from the last index to the
// first; the two gates of a pair are appended one after the other, so the gate added second is
// tested first. When the squad overlaps both in one tick that gate takes effect and sinks its
// partner, which is then skipped as hidden. A gate left behind the anchor sinks, and a sunk gate
// is destroyed once its sinking has finished.
#pragma once

#include <cstddef>
#include <vector>

namespace Ostrel::Kv {

// crosses(gate): does the squad overlap it; onCrossed(gate): its effect, applied after the gate
// is destroyed and removed and its partner sunk (Destroy must leave the fields readable).
template <class Gate, class Crosses, class OnCrossed>
void SweepGates(std::vector<Gate*>& gates, float dt, float anchorZ, Crosses&& crosses,
                OnCrossed&& onCrossed) {
  for (std::size_t i = gates.size(); i-- > 0;) {
    if (i >= gates.size()) continue;  // an effect removed gates above
    Gate* gate = gates[i];
    bool crossed = false;
    if (!gate->IsHidden()) {
      crossed = crosses(*gate);
      if (gate->IsOutOfView(anchorZ)) gate->Hide();
    }
    if (crossed) {
      gate->Destroy();
      gates.erase(gates.begin() + static_cast<std::ptrdiff_t>(i));
      if (Gate* linked = gate->linkedBox.Get()) linked->Hide();
      onCrossed(*gate);
    } else if (gate->HasDone()) {
      gate->Destroy();
      gates.erase(gates.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      gate->Update(dt);
    }
  }
}

}  // namespace Ostrel::Kv
