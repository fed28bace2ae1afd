// Moves many children of one parent to world positions with the parent's chain looked at once
// instead of once a child: while the chain only translates, a child's local position is its
// world position less the chain's offset, the same sum Node::SetPosition makes. Nothing may
// move, turn or scale the chain while a mover is in use; a node under another parent, or under
// a chain that does more than translate, gets the ordinary SetPosition.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/node.h"

namespace Ostrel::Platform {

class ChildMover {
 public:
  explicit ChildMover(const Node* parent)
      : parent_(parent), translates_(parent && parent->ChainOnlyTranslates(offset_)) {}

  void SetPosition(Node& node, const glm::vec3& world) const {
    if (translates_ && node.Parent() == parent_) {
      node.SetLocalPosition(world - offset_);
    } else {
      node.SetPosition(world);
    }
  }

 private:
  const Node* parent_;
  glm::vec3 offset_{0.0f};
  bool translates_;
};

}  // namespace Ostrel::Platform
