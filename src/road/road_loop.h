// The road surface of a run: a few equal pieces laid end to end along z. As the view moves on
// towards -z, the piece farthest on the +z side (long out of sight behind the horde) is moved to
// the -z end, so the road never runs out however far a run goes. Only nodes move; nothing here
// touches the run's rules or its random sequence.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Kv {

class RoadLoop : public Platform::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // The z range the pieces cover, from the -z end to the +z end.
  glm::vec2 Covered() const;

  static void Describe(Platform::FieldList<RoadLoop>& f);

  // Scene fields. viewTF: the node the road keeps up with (the camera rig); every child of this
  // node is a piece pieceLength long, centred on its position; the road reaches at least
  // `behind` units past viewTF on the -z side.
  Platform::Node* viewTF = nullptr;
  float pieceLength = 100.0f;
  float behind = 20.0f;

 private:
  void Recycle();
};

}  // namespace Ostrel::Kv
