// The world matrices and positions of the objects one frame draws, with each parent's matrix
// worked out once. Objects gathered in hierarchy order come in runs under shared parents (a
// pool's holder, a unit's model), so a small table of the parents asked about spares most of
// the products a walk up to the root would repeat. Every answer is the node's own to the bit
// (LocalToWorldMatrix, Position); answers hold while no transform changes, so Forget() comes
// before a frame's first question.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/lane_matrix.h"

namespace Ostrel::Platform {

class Node;

class WorldPoses {
 public:
  WorldPoses();
  void Forget() { ++era_; }

  // node.LocalToWorldMatrix().
  glm::mat4 Matrix(const Node& node) const;
  // node.Position().
  glm::vec3 Position(const Node& node) const;

 private:
  struct Slot {
    const Node* node = nullptr;
    std::uint64_t era = 0;  // the Forget() count when it was filled
    LaneMatrix::Columns world;
  };

  LaneMatrix::Columns World(const Node& node) const;
  const LaneMatrix::Columns& ParentWorld(const Node& parent) const;

  // By the parent's address; one slot each, a newcomer takes it.
  mutable std::vector<Slot> slots_;
  std::uint64_t era_ = 1;
};

}  // namespace Ostrel::Platform
