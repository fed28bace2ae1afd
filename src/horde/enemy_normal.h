// The ordinary zombie: walks in a body with baked animation (the node's child 0) until it
// engages, then switches to its engaged body (child 1); steers away from its neighbours through
// the horde's flock; bites at once for a fixed damage. Up to 500 walk at once.
#pragma once

#include "horde/enemy_unit.h"
#include "horde/enemy_unit_walk.h"
#include "horde/flock_choice.h"
#include "platform/core/math.h"
#include "render/unit_renderer.h"

namespace Ostrel::Kv {

class EnemyNormal final : public EnemyUnit {
 public:
  static constexpr const char* kPoolName = "EnemyNormal";
  static constexpr float kAttackRange = 1.75f;
  static constexpr float kTimeBtwAtk = 1.0f;
  static constexpr int kBaseHp = 40;
  static constexpr int kHpSpread = 20;  // a random 0 .. kHpSpread - 1 is added to the health

  // A zombie on the pooled node tf (the "EnemyNormal" template); bonusHp is added to its health.
  static EnemyNormal* Create(Platform::Node* tf, Flock* generalflock, float bonusHp);

  EnemyNormal() = default;

  // Both defined inline below: the horde's sweep runs them for every ordinary zombie every frame,
  // and is laid out for the walk inlined in it.
  [[gnu::always_inline]] void Update(float dt, float anchorZ, float speedBonus,
                                     const Platform::ChildMover& nodes) override;
  glm::vec3 GetSeperation() override;
  void ResetSeperationRadius() override { seperationRadius_ = 1.0f; }
  void Attack(ISoldier* target) override;
  void GetDamage(IDamageCreator* source) override;
  void Kill() override;
  void Anim() override;
  void Destroy() override;
  void Retire() override;

  UnitRenderer renderer;
  Flock* flock = nullptr;
  bool isFullView = false;

 protected:
  int HpAfterHit(int dmg) const override;

 private:
  // The baked animation's rate on the run's animation time, which already runs at the run's speed.
  static constexpr float kAnimClockFactor = 1.25f;

  void Setup(Platform::Node* tf, Flock* generalflock, float bonusHp);
  static SlotPool<EnemyNormal>& Pool();
};

inline void EnemyNormal::Update(float dt, float anchorZ, float speedBonus,
                                const Platform::ChildMover& nodes) {
  renderer.UpdateHit(dt * kAnimClockFactor);
  Walk<EnemyNormal>(dt, anchorZ, speedBonus, nodes);
}

inline glm::vec3 EnemyNormal::GetSeperation() {
  return Platform::Math::Normalize(flock->GetSeperation(*this));
}

}  // namespace Ostrel::Kv
