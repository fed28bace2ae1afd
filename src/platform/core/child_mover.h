// Moves and turns many children of one parent with the parent's chain looked at once instead of
// once a child. While the chain only translates, a child's local position is its world position
// less the chain's offset, the same sum Node::SetPosition makes; rotations go through the
// parent's world rotation and its inverse, kept from the start, as Node::Rotation and
// Node::SetRotation compute them. Nothing may move, turn or scale the chain while a mover is in
// use; a node under another parent gets the node's own functions.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/node.h"

namespace Ostrel::Platform {

class ChildMover {
 public:
  explicit ChildMover(const Node* parent)
      : parent_(parent), translates_(parent && parent->ChainOnlyTranslates(offset_)) {
    if (!parent) return;
    rotation_ = parent->Rotation();
    inverseRotation_ = glm::inverse(rotation_);
  }

  void SetPosition(Node& node, const glm::vec3& world) const {
    // Likely: a mover is made for the children it moves. Said so, the call on the other path no
    // longer makes a loop over them keep its values on the stack.
    if (translates_ && node.Parent() == parent_) [[likely]] {
      node.SetLocalPosition(world - offset_);
    } else {
      node.SetPosition(world);
    }
  }

  glm::quat Rotation(const Node& node) const {
    if (parent_ && node.Parent() == parent_) return rotation_ * node.LocalRotation();
    return node.Rotation();
  }

  void SetRotation(Node& node, const glm::quat& world) const {
    if (parent_ && node.Parent() == parent_) {
      node.SetLocalRotation(glm::normalize(inverseRotation_ * world));
    } else {
      node.SetRotation(world);
    }
  }

 private:
  const Node* parent_;
  glm::vec3 offset_{0.0f};
  bool translates_;
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat inverseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Ostrel::Platform
