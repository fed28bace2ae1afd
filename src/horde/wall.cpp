#include "horde/wall.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Ostrel::Kv {

namespace {

// Points of a wall of that z scale: one a unit, plus the one at its origin.
std::size_t PointCount(float scaleZ) {
  return static_cast<std::size_t>(std::max(0.0f, std::floor(scaleZ)) + 1.0f);
}

}  // namespace

Wall::Wall(const Wall& other) : Platform::Script(other) {
  const Platform::Node* node = other.GetNode();
  if (!node) return;
  const std::size_t count = PointCount(node->LocalScale().z);
  made_.reserve(count);
  units.reserve(count);
  // Init lays each one out afresh before it is listed.
  while (made_.size() < count) made_.push_back(std::make_unique<Unit>(glm::vec3(0.0f), nullptr));
}

void Wall::Init(Flock* flock) {
  const Platform::Node* node = GetNode();
  const glm::vec3 origin = node->Position();
  const glm::vec3 forward = node->Forward();
  const float n = node->LocalScale().z;
  posZ_ = origin.z;
  const std::size_t count = PointCount(n);
  made_.reserve(count);
  units.reserve(count);
  for (int c = 0; static_cast<float>(c) <= n; ++c) {
    const glm::vec3 pos = origin + static_cast<float>(c) * forward;
    // units is always a prefix of made_: breaking empties it all at once.
    if (units.size() < made_.size()) {
      Unit* u = made_[units.size()].get();
      *u = Unit(pos, flock);
      units.push_back(u);
    } else {
      made_.push_back(std::make_unique<Unit>(pos, flock));
      units.push_back(made_.back().get());
    }
  }
}

void Wall::BreakUnits() {
  for (Unit* u : units) u->SetIsAlive(false);
  units.clear();
}

}  // namespace Ostrel::Kv
