// A land mine lying still on the road, blinking. Anything that comes within 1.5 units (a grid
// member, alive or not, or a soldier unless the mine walker is on) lights a 0.25 s fuse; then it
// blasts radius 5: zombies, and soldiers unless the mine walker is on at that moment.
// Plain object owned by the run controller's `landingMines`. Template "LandingMine" carries
// the renderer on its first child.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>

#include "contracts/i_damage_creator.h"
#include "foundation/slot_pool.h"
#include "render/unit_renderer.h"

namespace Ostrel::Platform {
class Node;
}

namespace Ostrel::Kv {

class LandingMine : public IDamageCreator, public Pooled {
 public:
  static constexpr const char* kPoolName = "LandingMine";
  static constexpr float triggerRadius = 1.5f;
  static constexpr float explosionRadius = 5.0f;

  // A recycled mine, armed at position (the constructor of a mine).
  static LandingMine* Create(const glm::vec3& position);
  static void ReclaimAll(std::size_t room = 0);

  void Update(float dt);
  // Returns the node to its pool and the mine to its recycler.
  void Destroy();

  glm::vec3 Pos() override { return pos; }
  int Attack() override { return 100; }
  bool IsCrit() override { return false; }
  bool IsExplosive() override { return true; }

  bool HasDestroyed() const { return hasDestroyed_; }

  Platform::Node* tf = nullptr;
  glm::vec3 pos{0.0f};
  float timer = 0.0f;     // fuse left; 0 or less while armed
  UnitRenderer renderer;  // on the first child, blink interval 0.6 s

 private:
  void Setup(const glm::vec3& position);
  void Explode();
  bool IsTriggered() const;

  bool hasDestroyed_ = false;
};

}  // namespace Ostrel::Kv
