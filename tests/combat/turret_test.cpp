/*
 * Summons a pooled Turret and follows it through its life: it flies in from the gate, fires
 * volleys from both guns, blows up and returns to its pool, leaving debris that is pooled as well.
 * The run controller does not tick here, so Run both advances the frames and flies the rockets.
 * Times are counted from Init, which also resets a reused turret.
 */
#include "combat/turret.h"

#include <gtest/gtest.h>

#include "combat/combat_scene.h"
#include "combat/physic_explosion.h"
#include "foundation/pool_manager.h"
#include "platform/particles/particle_system.h"
#include "platform/render/material.h"

namespace Ostrel::Kv {
namespace {

using Testing::FakeZombie;

class TurretTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Node* t = world.AddTemplate("Turret", 0);
    Turret* turret = t->AddComponent<Turret>();
    turret->root = world.scene.CreateNode("Root", t);
    turret->placeHolder = world.scene.CreateNode("PlaceHolder", t);
    turret->vfxObj = world.scene.CreateNode("Vfx", t);
    turret->mat = Platform::Materials::Get("TurretTestMat");
    for (float x : {-1.0f, 1.0f}) {
      Platform::Node* gun = world.scene.CreateNode("Gun", t);
      gun->SetLocalPosition({x, 1.0f, 0.0f});
      turret->gunTFs.push_back(gun);
      turret->muzzleFX.push_back(gun->AddComponent<Platform::ParticleSystem>());
    }
    Platform::Node* debris = world.AddTemplate("TurretExplosion", 2);
    // An offset other than zero lets the debris test tell a restored rest position from a reset to
    // the origin.
    debris->GetChild(0)->SetLocalPosition({0.5f, 0.0f, 0.0f});
    debris->AddComponent<PhysicExplosion>();
    world.Start();
  }

  // Init has to follow every GetObject, since it sets the positions and the countdown for this
  // use.
  Turret* Summon(glm::vec3 at, glm::vec3 gate) {
    Turret* t = PoolManager::GetObject("Turret")->GetComponent<Turret>();
    t->Init(at, gate);
    return t;
  }

  // Platform frames, flying the rockets each frame; returns how many were launched.
  int Run(float seconds) {
    int launched = 0;
    for (float t = 0.0f; t < seconds; t += 1.0f / 32.0f) {
      // Measured right around Frame, because FlyProjectiles also removes finished rockets, and
      // that would hide launches.
      const std::size_t before = world.game->Projectiles().size();
      world.Frame(1.0f / 32.0f);
      launched += static_cast<int>(world.game->Projectiles().size() - before);
      world.FlyProjectiles(1.0f / 32.0f);
    }
    return launched;
  }

  Testing::CombatScene world;
};

TEST_F(TurretTest, FliesInThenFiresFourVolleysAndBlowsUpOnItsOwnPosition) {
  Turret* t = Summon({0.0f, 0.0f, 100.0f}, {4.0f, 0.0f, 96.0f});
  EXPECT_EQ(t->root->LocalScale(), glm::vec3(0.0f));
  // The node stands at its final place at once; only the root starts at the gate, at scale 0, and
  // travels.
  EXPECT_EQ(t->root->Position(), glm::vec3(4.0f, 0.0f, 96.0f));
  EXPECT_TRUE(t->placeHolder->ActiveFlag());
  FakeZombie nearTurret({2.5f, 0.0f, 100.0f});  // 2.5 from the turret
  // The two zombies tell the possible blast centres apart: a blast about the left gun at x = -1
  // would be nearer to this one.
  FakeZombie nearGun({-3.2f, 0.0f, 100.0f});    // 2.2 from a gun, 3.2 from the turret
  world.Place(&nearTurret);
  world.Place(&nearGun);

  EXPECT_EQ(Run(0.9f), 0);
  EXPECT_EQ(t->root->LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(t->root->LocalPosition(), glm::vec3(0.0f, 2.5f, 0.0f));  // curve 0.5 x 5 at the end
  EXPECT_FALSE(t->placeHolder->ActiveFlag());
  EXPECT_FLOAT_EQ(t->mat->GetFloat("_Fresnelfalloff"), 4.0f);

  // Four volleys from two guns, all between about 0.9 s and 4.9 s.
  EXPECT_EQ(Run(4.0f), 4 * 2);
  EXPECT_TRUE(t->GetNode()->ActiveFlag());
  EXPECT_TRUE(nearTurret.hits.empty());  // rockets burst 10 units ahead

  Run(0.8f);
  EXPECT_FALSE(t->GetNode()->ActiveFlag());
  EXPECT_FALSE(t->vfxObj->ActiveFlag());
  EXPECT_EQ(world.Waiting("Turret"), 1u);
  // A single entry of 1000 means one blast and no rocket damage.
  EXPECT_EQ(nearTurret.hits, std::vector<int>{1000});
  EXPECT_TRUE(nearGun.hits.empty());
  EXPECT_EQ(world.Shown("TurretExplosion"), 1u);

  // Taken again: scale 0 and a fresh countdown.
  Turret* again = Summon({0.0f, 0.0f, 50.0f}, {0.0f, 0.0f, 46.0f});
  EXPECT_EQ(again, t);
  EXPECT_EQ(again->root->LocalScale(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(again->timer, 1.0f);
  EXPECT_EQ(Run(0.9f), 0);
  // The first volley comes at about 1 s: none after 29 frames, two rockets within the next seven.
  EXPECT_EQ(Run(0.2f), 2);
}

TEST_F(TurretTest, DebrisRestsAgainAndReturnsAfterFiveSeconds) {
  Platform::Node* n = PoolManager::GetObject("TurretExplosion");
  auto* debris = n->GetComponent<PhysicExplosion>();
  ASSERT_EQ(debris->tfs.size(), 2u);
  debris->Setup(glm::vec3(3.0f, 7.0f, 40.0f));
  // Setup keeps x and z but puts the debris at a height of 1.5, whatever y it is given.
  EXPECT_EQ(n->Position(), glm::vec3(3.0f, 1.5f, 40.0f));
  // Moves a piece away by hand, as flying debris would be. It must be back at 0.5 after release,
  // or the next use would start scattered.
  debris->tfs[0]->SetLocalPosition({9.0f, 9.0f, 9.0f});
  Run(4.9f);
  EXPECT_TRUE(n->ActiveFlag());
  Run(0.2f);
  EXPECT_FALSE(n->ActiveFlag());
  EXPECT_EQ(world.Waiting("TurretExplosion"), 1u);
  EXPECT_EQ(debris->tfs[0]->LocalPosition(), glm::vec3(0.5f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace Ostrel::Kv
