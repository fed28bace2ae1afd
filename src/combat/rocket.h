// A rocket or grenade: flies its full range with its visible body lifted on an arc, then bursts
// where it lands, damaging every zombie-side member within the blast radius.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "combat/projectile.h"

namespace Ostrel::Kv {

class Rocket : public Projectile {
 public:
  static constexpr const char* kPoolName = "Rocket";
  static constexpr float kSpeed = 12.0f;
  static constexpr float kRange = 10.0f;
  static constexpr float kBlastRadius = 4.0f;
  static constexpr float kArcHeight = 3.0f;

  // Factory of the rocket pool.
  static std::unique_ptr<Rocket> Create();

  void Setup(std::string_view keyName, int damage, float critRate, const glm::vec3& position,
             const glm::vec3& dir);

  void Update(float dt, RunServices& run) override;
  void Destroy() override;

  // The first child of the node: the part that rises and falls.
  Platform::Node* anchorTF = nullptr;
};

}  // namespace Ostrel::Kv
