#include "horde/wall.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Ostrel::Kv {

void Wall::Init(Flock* flock) {
  const Platform::Node* node = GetNode();
  const glm::vec3 origin = node->Position();
  const glm::vec3 forward = node->Forward();
  const float n = node->LocalScale().z;
  posZ_ = origin.z;
  const auto count = static_cast<std::size_t>(std::max(0.0f, std::floor(n)) + 1.0f);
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
