// The world matrices, positions, rotations and scales of the objects one frame draws, with each
// parent's worked out once. Objects gathered in hierarchy order come in runs under shared parents
// (a pool's holder, a unit's model), so a small table of the parents asked about spares most of
// the products a walk up to the root would repeat. Every answer is the node's own to the bit
// (LocalToWorldMatrix, Position, Rotation, Forward, LossyScale); answers hold while no transform
// changes, so Forget() comes before a frame's first question.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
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
  // node.Rotation().
  glm::quat Rotation(const Node& node) const;
  // node.Forward().
  glm::vec3 Forward(const Node& node) const { return Rotation(node) * glm::vec3(0, 0, 1); }
  // node.LossyScale().
  glm::vec3 LossyScale(const Node& node) const;

 private:
  // One value per parent, by the parent's address; one slot each, a newcomer takes it.
  template <class Value>
  class ParentTable {
   public:
    ParentTable();
    // The parent's value, from fill(parent) unless known since the era began.
    template <class Fill>
    const Value& Find(const Node& parent, std::uint64_t era, const Fill& fill);

   private:
    struct Slot {
      const Node* node = nullptr;
      std::uint64_t era = 0;  // the Forget() count when it was filled
      Value value{};
    };
    std::vector<Slot> slots_;
  };

  LaneMatrix::Columns World(const Node& node) const;
  const LaneMatrix::Columns& ParentWorld(const Node& parent) const;
  const glm::quat& ParentRotation(const Node& parent) const;
  const glm::vec3& ParentScale(const Node& parent) const;

  mutable ParentTable<LaneMatrix::Columns> worlds_;
  mutable ParentTable<glm::quat> rotations_;
  mutable ParentTable<glm::vec3> scales_;
  std::uint64_t era_ = 1;
};

}  // namespace Ostrel::Platform
