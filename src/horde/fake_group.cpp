#include "horde/fake_group.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "foundation/utils_random.h"
#include "platform/core/child_mover.h"
#include "platform/core/fail.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "render/unit_renderer.h"

namespace Ostrel::Kv {
namespace {

constexpr std::string_view kStartNodeName = "FakeGroup";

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

Platform::Node* TakeFigureNode() {
  Platform::Node* node = PoolManager::GetObject(PoolKey::Enemy2D);
  if (!node)
    Platform::Fail(
        std::logic_error("FakeGroup: the scene has no pool \"EnemyF\"; add its template to "
                         "the PoolManager's poolObjects"));
  return node;
}

}  // namespace

FakeGroup::FakeGroup() : position(StartPosition()) {
  for (float b = 2.0f; b < 20.0f; b += 1.1f) lineX.push_back(b - 10.5f);
  const auto slots = lineX.size() * static_cast<std::size_t>(Length);
  for (auto* column : {&lPos, &offset, &wPos}) column->resize(slots);
  for (auto* column : {&originX, &dir, &spd}) column->resize(slots);
  node.resize(slots);
  for (int line = 0; line < Lines(); ++line) {
    for (int k = 0; k < Length; ++k) {
      const int i = Slot(line, k);
      node[i] = TakeFigureNode();
      const glm::vec3 slot(lineX[line], 0.0f, position.z + static_cast<float>(k) * kLineStep);
      CalcOffset(i);
      lPos[i] = glm::vec3(std::clamp(slot.x + offset[i].x, -kMaxX, kMaxX), slot.y + offset[i].y,
                          slot.z + offset[i].z);
      node[i]->SetPosition(lPos[i]);
      wPos[i] = lPos[i];
      originX[i] = lPos[i].x;
      dir[i] = Utils::GetRandom().Next(0, 2) == 0 ? 1.0f : -1.0f;
      spd[i] = Utils::Random(0.8f, 1.2f) * 0.5f;
      // The body's baked animation runs on its own once its clock is set.
      UnitRenderer(node[i]->GetChild(0), 0.0f).RunClock(1.0f);
    }
  }
}

float FakeGroup::TargetZ(float wavePosZ, float lineMinZ) {
  const float w = wavePosZ - 4.0f;
  return lineMinZ < w ? w + (w - lineMinZ - 1.0f) : w;
}

void FakeGroup::Update(float dt, float wavePosZ) {
  const float target = TargetZ(wavePosZ, lineMinZ);
  position.z += std::clamp(2.0f * dt, 0.0f, 1.0f) * (target - position.z);
  const float c = std::clamp(0.5f * dt, 0.0f, 1.0f);
  // The figures' nodes share the pool's holder node, whose chain is looked at once here.
  const Platform::ChildMover nodes(node.front()->Parent());
  // The columns' storage in locals: a node write could touch anything as far as the compiler
  // knows, and would make it fetch them again for every figure.
  const glm::vec3 crowd = position;
  const std::size_t figures = node.size();
  glm::vec3* const slot = lPos.data();
  glm::vec3* const world = wPos.data();
  float* const sway = dir.data();
  const float* const speed = spd.data();
  const float* const centre = originX.data();
  Platform::Node* const* const nodeOf = node.data();
  for (std::size_t i = 0; i < figures; ++i) {
    float& x = slot[i].x;
    x += sway[i] * speed[i] * dt;
    if (x - centre[i] > kSwayReach)
      sway[i] = -1.0f;
    else if (x - centre[i] < -kSwayReach)
      sway[i] = 1.0f;
    world[i] += ((slot[i] + crowd) - world[i]) * c;
    nodes.SetPosition(*nodeOf[i], world[i]);
  }
  for (int line = 0; line < Lines(); ++line)
    lineMinZ = std::min(lineMinZ, wPos[static_cast<std::size_t>(Slot(line, 0))].z);
}

glm::vec3 FakeGroup::GetPos() {
  Platform::RandomGenerator random = Utils::GetRandom();
  return TakeFront(random.Next(Lines()));
}

glm::vec3 FakeGroup::TakeFront(int line) {
  const int front = Slot(line, 0);
  const int back = Slot(line, Length - 1);
  Platform::Node* frontNode = node[front];
  const glm::vec3 frontPos = wPos[front];
  for (int i = front; i < back; ++i) {
    node[i] = node[i + 1];
    wPos[i] = wPos[i + 1];
    Reset(i);
  }
  node[back] = frontNode;
  wPos[back] -= Constant::MOVE_DIR;
  Reset(back);
  node[back]->SetPosition(wPos[back]);
  return frontPos;
}

void FakeGroup::CalcOffset(int slot) {
  const float x = Utils::Random(-1.0f, 1.0f) * 1.5f;
  const float z = Utils::Random(-1.0f, 1.0f) * 0.8f;
  offset[slot] = glm::vec3(x, 0.0f, z);
}

void FakeGroup::Reset(int slot) {
  glm::vec3& p = lPos[slot];
  p -= offset[slot];
  CalcOffset(slot);
  p.y += offset[slot].y;
  p.z += offset[slot].z;
  p.x = std::clamp(p.x + offset[slot].x, -kMaxX, kMaxX);
}

}  // namespace Ostrel::Kv
