#include "platform/render/world_poses.h"

#include <cstddef>

#include "platform/core/node.h"

namespace Ostrel::Platform {
namespace {
// Small enough to stay in the cache all frame: the shared holders keep their slots, and the
// one-off parents (a unit under its holder) that take a slot now and then cost one product.
constexpr std::size_t kPoseSlots = 64;
}  // namespace

WorldPoses::WorldPoses() : slots_(kPoseSlots) {}

glm::mat4 WorldPoses::Matrix(const Node& node) const {
  return LaneMatrix::Store(World(node));
}

glm::vec3 WorldPoses::Position(const Node& node) const {
  const Node* parent = node.Parent();
  glm::vec3 offset;
  // A chain of plain moves is already a cheap sum.
  if (!parent || parent->ChainOnlyTranslates(offset)) return node.Position();
  return LaneMatrix::TransformPoint(ParentWorld(*parent), node.LocalPosition());
}

LaneMatrix::Columns WorldPoses::World(const Node& node) const {
  const LaneMatrix::Columns local =
      LaneMatrix::Pose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
  const Node* parent = node.Parent();
  return parent ? LaneMatrix::Multiply(ParentWorld(*parent), local) : local;
}

const LaneMatrix::Columns& WorldPoses::ParentWorld(const Node& parent) const {
  const auto at = reinterpret_cast<std::uintptr_t>(&parent);
  Slot& slot = slots_[((at >> 4) ^ (at >> 16)) % kPoseSlots];
  if (slot.node != &parent || slot.era != era_) {
    // Worked out before the slot is taken: the parent's own parents may land in it too.
    const LaneMatrix::Columns world = World(parent);
    slot = {&parent, era_, world};
  }
  return slot.world;
}

}  // namespace Ostrel::Platform
