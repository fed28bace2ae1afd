#include "platform/render/world_poses.h"

#include <cstddef>

#include "platform/core/node.h"
#include "platform/core/world_chain.h"

namespace Ostrel::Platform {
namespace {
// Small enough to stay in the cache all frame: the shared holders keep their slots, and the
// one-off parents (a unit under its holder) that take a slot now and then cost one product.
constexpr std::size_t kPoseSlots = 64;
}  // namespace

template <class Value>
WorldPoses::ParentTable<Value>::ParentTable() : slots_(kPoseSlots) {}

template <class Value>
template <class Fill>
const Value& WorldPoses::ParentTable<Value>::Find(const Node& parent, std::uint64_t era,
                                                  const Fill& fill) {
  const auto at = reinterpret_cast<std::uintptr_t>(&parent);
  Slot& slot = slots_[((at >> 4) ^ (at >> 16)) % kPoseSlots];
  if (slot.node != &parent || slot.era != era) {
    // Worked out before the slot is taken: the parent's own parents may land in it too.
    const Value value = fill(parent);
    slot = {&parent, era, value};
  }
  return slot.value;
}

WorldPoses::WorldPoses() = default;

glm::mat4 WorldPoses::Matrix(const Node& node) const {
  return LaneMatrix::Store(World(node));
}

LaneMatrix::Columns WorldPoses::World(const Node& node) const {
  return WorldChain::Matrix(node, [this](const Node& parent) -> const LaneMatrix::Columns& {
    return ParentWorld(parent);
  });
}

glm::vec3 WorldPoses::Position(const Node& node) const {
  return WorldChain::Position(node, [this](const Node& parent) -> const LaneMatrix::Columns& {
    return ParentWorld(parent);
  });
}

glm::quat WorldPoses::Rotation(const Node& node) const {
  return WorldChain::Rotation(
      node, [this](const Node& parent) -> const glm::quat& { return ParentRotation(parent); });
}

glm::vec3 WorldPoses::LossyScale(const Node& node) const {
  return WorldChain::LossyScale(
      node, [this](const Node& parent) -> const glm::vec3& { return ParentScale(parent); });
}

const LaneMatrix::Columns& WorldPoses::ParentWorld(const Node& parent) const {
  return worlds_.Find(parent, era_, [this](const Node& p) { return World(p); });
}

const glm::quat& WorldPoses::ParentRotation(const Node& parent) const {
  return rotations_.Find(parent, era_, [this](const Node& p) { return Rotation(p); });
}

const glm::vec3& WorldPoses::ParentScale(const Node& parent) const {
  return scales_.Find(parent, era_, [this](const Node& p) { return LossyScale(p); });
}

}  // namespace Ostrel::Platform
