// A node's world values, each built from its parent's: the one walk up the hierarchy shared by
// the node's own accessors, which work the parent out again, and by a frame's memo of parents,
// which looks it up. Both take these steps, so both give the same bits; world values feed game
// logic, which must not move by a rounding.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/lane_matrix.h"
#include "platform/core/node.h"

namespace Ostrel::Platform::WorldChain {

// The world matrix; parentWorld(parent) gives the parent's as LaneMatrix::Columns.
template <class ParentWorld>
LaneMatrix::Columns Matrix(const Node& node, const ParentWorld& parentWorld) {
  // A body, a model, an effect under its unit mostly sits right on it: its pose is the identity
  // to the bit (see LocalIsIdentity), so only the product with it is left.
  if (node.Parent() && node.LocalIsIdentity())
    return LaneMatrix::TimesIdentity(parentWorld(*node.Parent()));
  const LaneMatrix::Columns local =
      LaneMatrix::Pose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
  return node.Parent() ? LaneMatrix::Multiply(parentWorld(*node.Parent()), local) : local;
}

// The world position; parentWorld as for Matrix. Under a chain of plain moves it is their sum,
// which keeps thousands of per-frame position reads cheap.
template <class ParentWorld>
glm::vec3 Position(const Node& node, const ParentWorld& parentWorld) {
  const Node* parent = node.Parent();
  if (!parent) return node.LocalPosition();
  glm::vec3 offset;
  if (parent->ChainOnlyTranslates(offset)) return offset + node.LocalPosition();
  return LaneMatrix::TransformPoint(parentWorld(*parent), node.LocalPosition());
}

// The world rotation; parentRotation(parent) gives the parent's.
template <class ParentRotation>
glm::quat Rotation(const Node& node, const ParentRotation& parentRotation) {
  return node.Parent() ? parentRotation(*node.Parent()) * node.LocalRotation()
                       : node.LocalRotation();
}

// The product of the scales down to the node; parentScale(parent) gives the parent's.
template <class ParentScale>
glm::vec3 LossyScale(const Node& node, const ParentScale& parentScale) {
  return node.Parent() ? parentScale(*node.Parent()) * node.LocalScale() : node.LocalScale();
}

}  // namespace Ostrel::Platform::WorldChain
