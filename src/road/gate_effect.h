// What crossing a gate does. The run controller's gate sweep destroys the crossed gate, hides its
// partner, then calls ApplyGateEffect with the gate's type, value and position: head-count and
// stat gates go to the squad, summon gates place turrets, the spike trap, a wall or two mines
// relative to the anchor.
#pragma once

#include <glm/glm.hpp>

#include "foundation/constant.h"

namespace Ostrel::Kv {

// anchorZ is the run controller's anchor z of the current tick.
void ApplyGateEffect(BuffType type, int value, const glm::vec3& gatePos, float anchorZ);

}  // namespace Ostrel::Kv
