// A weapon owner with settable stats that counts how often each stat is asked for.
#pragma once

#include <string>

#include "combat/i_weapon_user.h"

namespace Ostrel::Kv::Testing {

class FakeWeaponUser : public IWeaponUser {
 public:
  glm::vec3 GetShootPos() override { return shootPos; }
  float CritRate() override {
    reads += 'C';
    return critRate;
  }
  int Attack() override {
    reads += 'A';
    return attack;
  }
  float FireRate() override { return fireRate; }

  glm::vec3 shootPos{0.0f, 1.0f, 100.0f};
  float critRate = 0.0f;
  int attack = 50;
  float fireRate = 0.0f;
  std::string reads;  // 'A' and 'C' in the order Attack and CritRate were read
};

// A receiver standing at a fixed position.
class FixedTarget : public IDamageReceiver {
 public:
  explicit FixedTarget(glm::vec3 p) : pos(p) {}
  glm::vec3 Pos() override { return pos; }
  void GetDamage(IDamageCreator*) override {}
  glm::vec3 pos;
};

}  // namespace Ostrel::Kv::Testing
