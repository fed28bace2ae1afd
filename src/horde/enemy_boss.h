// The boss: a large zombie with a skeletal state machine (on the node's child 0) and a health
// bar. Its attack starts an animation and lands 0.5 s later on the soldier it was aimed at; it
// takes no separation and, after its first attack, keeps no personal space. When it dies its
// node stays out for 5 s so the dying animation can play.
#pragma once

#include <cstddef>
#include <vector>

#include "horde/enemy_unit.h"
#include "render/unit_renderer.h"

namespace Ostrel::Platform {
class Animator;
}

namespace Ostrel::Kv {

class EnemyBoss final : public EnemyUnit {
 public:
  static constexpr const char* kPoolName = "EnemyBoss";
  static constexpr float kAttackRange = 3.5f;
  static constexpr float kTimeBtwAtk = 2.5f;
  static constexpr float kMoveSpeed = 3.0f;
  static constexpr float kAtkAnimTime = 1.3f;
  static constexpr float kDamageDelay = 0.5f;
  static constexpr float kPush = 6.0f;       // a soldier killed by the blow flies this fast
  static constexpr float kDyingTime = 5.0f;  // the node returns to its pool this much later
  static constexpr int kAttackLayer = 1;
  static inline const glm::vec3 kHpBarOffset{0.0f, 6.0f, 0.0f};
  static constexpr std::size_t kRendererRoom = 4;  // the body has one today

  // The boss on the pooled node tf (the "EnemyBoss" template).
  static EnemyBoss* Create(Platform::Node* tf);
  // Makes count bosses ahead, with room for their bodies' renderers: a boss arrives mid-run,
  // inside a tick, and should allocate nothing then.
  static void Prewarm(std::size_t count);

  EnemyBoss() { renderers.reserve(kRendererRoom); }

  void Update(float dt, float anchorZ, float speedBonus,
              const Platform::ChildMover& nodes) override;
  void Attack(ISoldier* target) override;
  void GetDamage(IDamageCreator* source) override;
  void Destroy() override;
  void Retire() override;

  Platform::Animator* animator = nullptr;
  float atkAnimTimer = 0.0f;
  float damageTimer = 0.0f;
  Ref<ISoldier> targetUnit;
  std::vector<UnitRenderer> renderers;

 private:
  void Setup(Platform::Node* tf);
  static SlotPool<EnemyBoss>& Pool();
};

}  // namespace Ostrel::Kv
