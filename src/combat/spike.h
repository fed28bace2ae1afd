// A summoned ally laid across the road behind the squad: it rises into view, then strikes
// twice with a row of spikes; every zombie within reach of a spike takes 500 once per strike.
// A scene script on the pooled "Spike" template; the first child of its node is the footprint
// marker whose local scale sets the number of spikes (x / 2) and the strike radius (z / 2).
// It runs on the platform clock, not on the run controller's sweep.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "contracts/i_damage_creator.h"
#include "contracts/i_damage_receiver.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Kv {

class Spike : public Platform::Script {
 public:
  static constexpr int kAttack = 500;
  static constexpr float kHiddenY = -4.0f;
  static constexpr float kPointSpacing = 2.0f;

  // The damage creator of a strike: the striking point and the trap's attack.
  class Unit : public IDamageCreator {
   public:
    explicit Unit(int damage = kAttack) : attack_(damage) {}
    void Refresh(const glm::vec3& pos) { pos_ = pos; }
    glm::vec3 Pos() override { return pos_; }
    void SetPos(const glm::vec3& value) { pos_ = value; }
    int Attack() override { return attack_; }
    void SetAttack(int value) { attack_ = value; }
    bool IsCrit() override { return false; }
    bool IsExplosive() override { return true; }

   private:
    glm::vec3 pos_{0.0f};
    int attack_;
  };

  // Builds the spike points once, when the pooled node is first set up.
  void OnCreate() override;
  // Appearance and the countdown to the strikes, every time the pool hands the trap out.
  void OnActivate() override;
  void Update() override;

  void Setup();
  Platform::Routine Activate();
  void DealDamage();

  static void Describe(Platform::FieldList<Spike>& f);

  Platform::Node* pointTemplate = nullptr;
  Platform::Node* root = nullptr;
  Platform::Node* viewTF = nullptr;
  std::vector<Platform::Node*> points;
  Unit unit;
  float timer = 0.0f;
  int radiusSize = 0;
  float radius = 0.0f;
  int count = 0;
};

}  // namespace Ostrel::Kv
