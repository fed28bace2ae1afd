/*
 * Moves one soldier in a straight line to its slot and clears isTransitioning on arrival.
 */
#include "squad/rearranged_unit.h"

#include <algorithm>

#include "squad/user_unit.h"

namespace Ostrel::Kv {

RearrangedUnit::RearrangedUnit(UserUnit* userUnit, const glm::vec3& pos)
    : unit(userUnit), curPos(userUnit->LocalPos()), targetPos(pos) {
  const glm::vec3 d = targetPos - curPos;
  // The squared length is compared, so this means closer than 0.00001 units; such a glide starts
  // out finished.
  if (glm::dot(d, d) < 1e-10f) Arrive();
}

void RearrangedUnit::Update(float dt) {
  t += 3.0f * dt;
  if (t >= 1.0f) {
    t = 1.0f;
    Arrive();
  }
  if (UserUnit* u = unit.Get())
    u->SetLocalPos(curPos + (targetPos - curPos) * std::clamp(t, 0.0f, 1.0f));
}

void RearrangedUnit::Arrive() {
  hasDone_ = true;
  if (UserUnit* u = unit.Get()) u->isTransitioning = false;
}

}  // namespace Ostrel::Kv
