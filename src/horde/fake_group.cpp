/*
 * Steers a crowd that trails the wave. The constructor takes the start position from a scene node
 * and builds the lines from its z. Each Update eases position towards TargetZ, steps the lines
 * around it and keeps the lowest front z seen so far in lineMinZ, which feeds the next frame's
 * target.
 */
#include "horde/fake_group.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "foundation/utils_random.h"
#include "horde/fake_group_line.h"
#include "platform/core/child_mover.h"
#include "platform/core/fail.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"

namespace Ostrel::Kv {
namespace {

constexpr std::string_view kStartNodeName = "FakeGroup";

// Searches depth first, a node before its children, so the first match in child order wins; null
// when the subtree has none.
Platform::Node* FindByName(const Platform::Node& node, std::string_view name) {
  if (node.Name() == name) return const_cast<Platform::Node*>(&node);
  for (int i = 0; i < node.ChildCount(); ++i)
    if (Platform::Node* found = FindByName(*node.GetChild(i), name)) return found;
  return nullptr;
}

glm::vec3 StartPosition() {
  if (const Platform::Scene* scene = Platform::CurrentScene()) {
    for (const auto& root : scene->Roots())
      if (const Platform::Node* node = FindByName(*root, kStartNodeName)) return node->Position();
  }
  Platform::Fail(
      std::logic_error("FakeGroup: the scene has no node named \"FakeGroup\"; add one where "
                       "the background crowd starts"));
}

}  // namespace

FakeGroup::FakeGroup() : position(StartPosition()) {
  lines.reserve(17);
  // b runs from 2 to 19.6, which puts the 17 lines at x -8.5 to 9.1.
  for (float b = 2.0f; b < 20.0f; b += 1.1f) lines.emplace_back(b - 10.5f, kLineStep, position.z);
}

FakeGroup::~FakeGroup() = default;

float FakeGroup::TargetZ(float wavePosZ, float lineMinZ) {
  // With wavePosZ 10, w is 6: a lineMinZ of 4 gives 6 + (6 - 4 - 1) = 7, and one of 6 or more
  // gives 6.
  const float w = wavePosZ - 4.0f;
  return lineMinZ < w ? w + (w - lineMinZ - 1.0f) : w;
}

void FakeGroup::Update(float dt, float wavePosZ) {
  const float target = TargetZ(wavePosZ, lineMinZ);
  // At dt 0.02 this closes 4% of the gap; the clamp stops a dt above 0.5 from overshooting.
  position.z += std::clamp(2.0f * dt, 0.0f, 1.0f) * (target - position.z);
  // The figures' nodes share the pool's holder node, whose chain is looked at once here.
  const Platform::ChildMover nodes(lines.front().units.front().tf->Parent());
  for (Line& line : lines) {
    line.Update(dt, position, nodes);
    if (lineMinZ > line.minZ) lineMinZ = line.minZ;
  }
}

glm::vec3 FakeGroup::GetPos() {
  Platform::RandomGenerator random = Utils::GetRandom();
  return lines[static_cast<std::size_t>(random.Next(static_cast<int>(lines.size())))].Get();
}

}  // namespace Ostrel::Kv
