/*
 * Drives gate walls and a scene wall through contact, shaking, breaking and falling. MUpdate takes
 * the time step and the horde's z; while the horde is in reach it runs the hold timer down, starts
 * the flash and the shake, and breaks the wall once the timer is below zero. Frame advances scene
 * time, which plays the swings and the fall. Destroy starts the fall, and at its end a gate wall
 * returns to its pool while a scene wall is just switched off.
 */
#include "horde/block_wall.h"

#include <gtest/gtest.h>

#include <cmath>

#include "horde/flock.h"
#include "horde/horde_scene.h"

namespace Ostrel::Kv {
namespace {

// An eighth of a second is exact in binary, so 12 steps use up the 1.5 s hold to exactly 0 and the
// 13th breaks the wall.
constexpr float kWallStep = 0.125f;

class BlockWallTest : public Testing::HordeScene {
 protected:
  // A gate wall from the pool, placed and laid out as the run does it.
  BlockWall* PlaceGateWall(const glm::vec3& pos) {
    BlockWall* wall = PoolManager::GetObject("BlockWall")->GetComponent<BlockWall>();
    // The flag decides where the wall goes after its fall: true sends it back to the pool, false
    // only switches it off.
    wall->Init(pos, true);
    wall->Init(&flock);
    return wall;
  }
  // Pieces turn about their parent pivots, so it is the parent's rotation that has to be back at
  // identity.
  static bool Upright(const BlockWall* wall) {
    for (const Platform::Renderer* piece : wall->meshRenderers)
      if (piece->GetNode()->Parent()->LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        return false;
    return true;
  }
  std::size_t WaitingWalls() const {
    return PoolManager::Instance()->PoolNamed("BlockWall").InactiveCount();
  }

  Flock flock;
};

TEST_F(BlockWallTest, ContactStartsBelowOneUnitBeyondTheWall) {
  BlockWall* wall = PlaceGateWall({-9.5f, 0.0f, 10.0f});
  ASSERT_EQ(wall->units.size(), 5u);
  // The wall stands at z = 10, so 11 is just out of reach and 10.99 is the first contact.
  wall->MUpdate(kWallStep, 11.0f);
  EXPECT_EQ(wall->timer, 1.5f);
  EXPECT_FALSE(wall->hasShake);
  EXPECT_EQ(wall->unitRenderers[0].hitDir, 0.0f);

  wall->MUpdate(kWallStep, 10.99f);
  EXPECT_EQ(wall->timer, 1.5f - kWallStep);
  EXPECT_TRUE(wall->hasShake);
  // The flash started and advanced in the same update: at full strength after 0.1 s.
  EXPECT_EQ(wall->meshRenderers[0]->GetFloat("_Hit"), 1.0f);
  EXPECT_EQ(wall->unitRenderers[0].hitDir, 1.0f);
}

TEST_F(BlockWallTest, BreaksOnceTheContactTimeAddsUpPastTheHold) {
  BlockWall* wall = PlaceGateWall({-9.5f, 0.0f, 10.0f});
  // Breaking empties the wall's own list, so a copy is kept to check that the units died as well.
  std::vector<Wall::Unit*> points = wall->units;
  // Eight steps leave 0.5 s. The steps without contact neither use up the hold nor restore it, so
  // four more reach 0.
  for (int i = 0; i < 8; ++i) wall->MUpdate(kWallStep, 5.0f);   // 1 s of contact
  for (int i = 0; i < 5; ++i) wall->MUpdate(kWallStep, 40.0f);  // the horde falls back
  EXPECT_EQ(wall->timer, 0.5f);
  for (int i = 0; i < 4; ++i) wall->MUpdate(kWallStep, 5.0f);
  // Exactly 1.5 s: the timer is at 0, not below it.
  EXPECT_TRUE(wall->IsAlive());
  wall->MUpdate(kWallStep, 5.0f);
  EXPECT_FALSE(wall->IsAlive());
  EXPECT_TRUE(wall->units.empty());
  for (const Wall::Unit* p : points) EXPECT_FALSE(p->IsAlive());
}

TEST_F(BlockWallTest, ShakeSwingsEachPivotBetweenTenAndTwentyDegrees) {
  BlockWall* wall = PlaceGateWall({-9.5f, 0.0f, 10.0f});
  // A single contact starts the shake; from here on the frames alone carry the swing.
  wall->MUpdate(kWallStep, 5.0f);
  std::vector<float> widest(wall->meshRenderers.size(), 0.0f);
  // The first half swing takes at most 0.1 s; sample finely past it.
  for (int i = 0; i < 72; ++i) {
    Frame(1.0f / 600.0f);
    for (std::size_t p = 0; p < widest.size(); ++p) {
      float z = wall->meshRenderers[p]->GetNode()->Parent()->LocalEulerAngles().z;
      // Angles read back from 0 to 360, so a swing to -15 degrees shows as 345 and has to be
      // folded before its size is compared.
      if (z > 180.0f) z -= 360.0f;
      widest[p] = std::max(widest[p], std::abs(z));
    }
  }
  for (float w : widest) {
    // The bound is a little under ten degrees because sampling every 1/600 s can miss the exact
    // peak.
    EXPECT_GE(w, 9.5f);
    EXPECT_LE(w, 20.0f + 1e-3f);
  }
  // Pressing on does not start it again.
  wall->MUpdate(kWallStep, 5.0f);
  EXPECT_TRUE(wall->hasShake);
}

TEST_F(BlockWallTest, FallenGateWallGoesBackAndComesBackUpright) {
  BlockWall* wall = PlaceGateWall({-9.5f, 0.0f, 10.0f});
  Platform::Node* node = wall->GetNode();
  for (int i = 0; i < 13; ++i) wall->MUpdate(kWallStep, 5.0f);
  ASSERT_FALSE(wall->IsAlive());
  const std::size_t waiting = WaitingWalls();
  wall->Destroy();
  Frame(0.1f);
  // The node stays active while the wall falls and is switched off within 0.4 s of Destroy, when
  // it also rejoins the pool.
  EXPECT_TRUE(node->ActiveFlag());
  for (int i = 0; i < 3; ++i) Frame(0.1f);
  EXPECT_FALSE(node->ActiveFlag());
  EXPECT_EQ(WaitingWalls(), waiting + 1);
  for (const Platform::Renderer* piece : wall->meshRenderers) {
    const float z = piece->GetNode()->Parent()->LocalEulerAngles().z;
    EXPECT_NEAR(z, 260.0f, 1e-2f);  // -100 degrees
  }

  BlockWall* again = PlaceGateWall({-9.5f, 0.0f, 40.0f});
  ASSERT_EQ(again, wall);
  EXPECT_TRUE(again->IsAlive());
  EXPECT_EQ(again->timer, 1.5f);
  EXPECT_FALSE(again->hasShake);
  EXPECT_TRUE(Upright(again));
  EXPECT_EQ(again->PosZ(), 40.0f);
  EXPECT_EQ(again->units.size(), 5u);
  // Laying the wall out a second time must replace the renderer entries, not add to those of its
  // first use.
  EXPECT_EQ(again->unitRenderers.size(), again->meshRenderers.size());
  // These frames last longer than the fall did, so anything left over from the first use would
  // switch the wall off here.
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_TRUE(node->ActiveFlag());
}

TEST_F(BlockWallTest, FallenSceneWallIsSwitchedOffNotPooled) {
  Platform::Node* node = WallTemplate("StartWall", 1);
  // Detached and switched on, the template stands in the scene as a wall that did not come out of
  // the pool.
  node->SetParent(nullptr);
  node->SetActive(true);
  auto* wall = node->GetComponent<BlockWall>();
  wall->Init(&flock);
  wall->Init(node->Position(), false);
  for (int i = 0; i < 13; ++i) wall->MUpdate(kWallStep, -5.0f);
  const std::size_t waiting = WaitingWalls();
  wall->Destroy();
  for (int i = 0; i < 4; ++i) Frame(0.1f);
  EXPECT_FALSE(node->ActiveFlag());
  // An unchanged count shows that the wall was not added to a pool it did not come from.
  EXPECT_EQ(WaitingWalls(), waiting);
}

}  // namespace
}  // namespace Ostrel::Kv
