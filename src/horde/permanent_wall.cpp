/*
 * Moves the node, posZ_ and the points by one value, so they stay aligned.
 */
#include "horde/permanent_wall.h"

namespace Ostrel::Kv {

void PermanentWall::Shift(float value) {
  Platform::Node* node = GetNode();
  node->SetPosition(node->Position() + glm::vec3(0.0f, 0.0f, value));
  posZ_ += value;
  for (Unit* u : units) u->Shift(value);
}

}  // namespace Ostrel::Kv
