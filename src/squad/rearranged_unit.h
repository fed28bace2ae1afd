// One soldier's glide to a new formation slot, a third of a second long. The soldier is held by
// a generation-checked reference: a soldier that dies and is recycled mid-glide is left alone.
#pragma once

#include <glm/glm.hpp>

#include "foundation/handle.h"

namespace Ostrel::Kv {

class UserUnit;

class RearrangedUnit {
 public:
  // Starts from the soldier's current local position; a soldier already in place is done at once.
  RearrangedUnit(UserUnit* userUnit, const glm::vec3& pos);

  void Update(float dt);
  bool HasDone() const { return hasDone_; }

  Ref<UserUnit> unit;
  glm::vec3 curPos{0.0f};
  glm::vec3 targetPos{0.0f};
  float t = 0.0f;

 private:
  void Arrive();

  bool hasDone_ = false;
};

}  // namespace Ostrel::Kv
