// A summoned ally: flies out of the crossed gate on an arc and grows, fires four volleys of
// rockets along its gun barrels, then blows itself up, hitting zombies within 3 units and
// leaving physical debris. A scene script on the pooled "Turret" template; it runs on the
// platform clock (frame ticks, tweens, routines), not on the run controller's sweep.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "combat/i_weapon_user.h"
#include "combat/rocket_gun.h"
#include "contracts/i_damage_creator.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"
#include "platform/particles/particle_system.h"
#include "platform/render/material.h"

namespace Ostrel::Kv {

class Turret : public Platform::Script, public IWeaponUser, public IDamageCreator {
 public:
  static constexpr int kVolleys = 4;
  static constexpr float kVolleyInterval = 0.5f;
  static constexpr float kEndDelay = 2.5f;
  static constexpr float kBlastRadius = 3.0f;
  static constexpr float kStartDelay = 1.0f;
  static constexpr float kFlyInTime = 0.4f;
  static constexpr float kFlyInHeight = 5.0f;

  Turret() = default;
  // A clone copies the scene fields; its guns are made before its own first tick.
  Turret(const Turret& other);

  // Places the turret at pos and starts the fly-in from the crossed gate at boxPos; the volleys
  // start 1 s later.
  void Init(const glm::vec3& pos, const glm::vec3& boxPos);

  // One rocket gun per barrel, made with the node (which the pool makes up front).
  void OnCreate() override;
  void Update() override;

  glm::vec3 GetShootPos() override;
  float CritRate() override { return 0.0f; }
  int Attack() override { return 1000; }
  float FireRate() override { return 1.0f; }
  glm::vec3 Pos() override;
  bool IsCrit() override { return false; }
  bool IsExplosive() override { return true; }

  static void Describe(Platform::FieldList<Turret>& f);

  std::vector<Platform::Node*> gunTFs;
  std::vector<Platform::ParticleSystem*> muzzleFX;
  Platform::Node* root = nullptr;
  Platform::Node* placeHolder = nullptr;
  Platform::Material* mat = nullptr;
  Platform::Node* vfxObj = nullptr;
  std::vector<std::unique_ptr<RocketGun>> weapons;
  float timer = 0.0f;
  int wpIdx = 0;

 private:
  Platform::Routine Shoot();
  void FlyIn(float v);

  glm::vec3 flyFrom_{0.0f};  // root's local position at the start of the fly-in
};

}  // namespace Ostrel::Kv
