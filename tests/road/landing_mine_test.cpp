/*
 * Checks a mine that lies idle until something comes near, burns a short fuse and then blasts
 * zombies and soldiers alike. Member stands in for a zombie and records the hits it takes. Tests
 * place members in the grid, call the mine's Update() directly and read its timer, which is 0
 * until the fuse is lit.
 */
#include "road/landing_mine.h"

#include <gtest/gtest.h>

#include <vector>

#include "contracts/i_damage_receiver.h"
#include "road/road_scene.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv {
namespace {

// A grid member that counts the blasts it takes; it may be dead (the trigger ignores that).
class Member : public ISeperation, public IDamageReceiver {
 public:
  explicit Member(glm::vec3 p, bool alive = true) : pos(p), alive(alive) {}
  glm::vec3 SPos() const override { return pos; }
  float Radius() const override { return 1.0f; }
  float SeperationRadius() const override { return 1.0f; }
  bool IsAlive() const override { return alive; }
  Area* GetArea() const override { return nullptr; }
  void SetArea(Area*) override {}
  IDamageReceiver* AsDamageReceiver() override { return this; }
  glm::vec3 Pos() override { return pos; }
  void GetDamage(IDamageCreator* source) override {
    hits.push_back(source->Attack());
    explosive = source->IsExplosive();
  }
  glm::vec3 pos;
  bool alive;
  std::vector<int> hits;
  bool explosive = false;
};

constexpr float kFuseStep = 1.0f / 16.0f;  // exact in binary, so four ticks burn the fuse exactly

class LandingMineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LandingMine::ReclaimAll();
    road.Start();
    road.Frame(1.0f / 60.0f);
  }

  UserGroup& Squad() { return *road.game->Squad(); }
  UserUnit* Soldier() { return Squad().units.at(0); }
  // Ticks the mine until it has exploded or `ticks` have passed; returns the ticks used.
  int Tick(LandingMine* mine, int ticks) {
    for (int i = 0; i < ticks; ++i) {
      // Checked before each update, so the result counts the updates run. A mine that explodes on
      // the last allowed one returns the same number as one that never does; HasDestroyed() tells
      // them apart.
      if (mine->HasDestroyed()) return i;
      mine->Update(kFuseStep);
    }
    return ticks;
  }

  Testing::RoadScene road;
};

TEST_F(LandingMineTest, AnyGridMemberCloserThanOneAndAHalfLightsTheFuse) {
  struct Case {
    glm::vec3 offset;
    bool alive;
    bool lights;
  };
  // The limit is strict: 1.5 does not light the fuse, 1.49 does. The last case lies 1.0 away on
  // the ground but sqrt(1.0 + 1.44) = 1.56 in space.
  const Case cases[] = {
      {{1.5f, 0.0f, 0.0f}, true, false},
      {{1.49f, 0.0f, 0.0f}, true, true},
      {{0.0f, 0.0f, -1.49f}, false, true},  // dead members still in their cell count too
      {{1.0f, 1.2f, 0.0f}, true, false},    // the distance is three-dimensional
  };
  for (const Case& c : cases) {
    // Must be out of the soldier's reach, since he would light the mine too and spoil the cases
    // that expect no fuse.
    const glm::vec3 at(4.0f, 0.0f, 30.0f);
    LandingMine* mine = LandingMine::Create(at);
    Member member(at + c.offset);
    road.Place(&member);
    member.alive = c.alive;  // a rebuild drops the dead, so it dies after entering its cell
    mine->Update(kFuseStep);
    EXPECT_EQ(mine->timer > 0.0f, c.lights) << c.offset.x << ", " << c.offset.y;
    // Left in the grid, this member could light the next case's mine.
    road.Unplace(&member);
    mine->Destroy();
  }
}

TEST_F(LandingMineTest, FuseBurnsAQuarterSecondThenBlastsZombiesAndTheSquad) {
  const glm::vec3 at = Soldier()->Pos() + glm::vec3(1.0f, 0.0f, 0.0f);
  LandingMine* mine = LandingMine::Create(at);
  EXPECT_EQ(mine->tf->Position(), at);
  // Both zombies are beyond the 1.5 trigger, so the soldier alone lights the fuse. They straddle
  // the blast radius: 4.9 is hit, 5.0 is spared.
  Member nearZombie(at + glm::vec3(0.0f, 0.0f, 4.9f));
  Member farZombie(at + glm::vec3(5.0f, 0.0f, 0.0f));
  road.Place(&nearZombie);
  road.Place(&farZombie);

  mine->Update(kFuseStep);  // lit by the soldier
  // The update that lights the fuse does not burn it, so 0.25 / (1/16) = 4 further ticks follow.
  EXPECT_FLOAT_EQ(mine->timer, 0.25f);
  // The soldier walks off, but stays within the blast.
  Squad().units.at(0)->transform->SetPosition(at + glm::vec3(-4.9f, 0.0f, 0.0f));
  EXPECT_EQ(Tick(mine, 10), 4);
  EXPECT_TRUE(mine->HasDestroyed());
  EXPECT_EQ(nearZombie.hits, std::vector<int>{100});
  EXPECT_TRUE(nearZombie.explosive);
  EXPECT_TRUE(farZombie.hits.empty());
  EXPECT_FALSE(Soldier()->IsAlive());
  ASSERT_FALSE(road.game->TimerObjects().empty());
  EXPECT_EQ(road.Waiting("ExplosionRocket"), 0u) << "the blast effect is shown";

  mine->Destroy();
  EXPECT_EQ(road.Waiting("LandingMine"), 1u);
  EXPECT_FALSE(mine->tf->ActiveFlag());
}

TEST_F(LandingMineTest, MineWalkerKeepsSoldiersFromLightingOrTakingTheBlast) {
  const glm::vec3 at = Soldier()->Pos();
  LandingMine* mine = LandingMine::Create(at);
  Squad().mineWalkerTimer = 10.0f;
  // One tick to light and four to burn: without the mine walker, 20 ticks would be more than
  // enough to explode.
  Tick(mine, 20);
  EXPECT_FLOAT_EQ(mine->timer, 0.0f) << "soldiers walk over it";

  Member zombie(at + glm::vec3(0.0f, 0.0f, 1.0f));
  road.Place(&zombie);
  Tick(mine, 10);
  EXPECT_TRUE(mine->HasDestroyed());
  EXPECT_EQ(zombie.hits.size(), 1u);
  EXPECT_TRUE(Soldier()->IsAlive());
}

TEST_F(LandingMineTest, AMineWalkerStartedDuringTheFuseSparesTheSquad) {
  LandingMine* mine = LandingMine::Create(Soldier()->Pos());
  mine->Update(kFuseStep);
  ASSERT_GT(mine->timer, 0.0f);
  // The squad's protection has to count when the mine goes off, even if the fuse was lit before it
  // began.
  Squad().mineWalkerTimer = 10.0f;
  Tick(mine, 10);
  EXPECT_TRUE(mine->HasDestroyed());
  EXPECT_TRUE(Soldier()->IsAlive());
}

TEST_F(LandingMineTest, BlinksOncePerSixTenthsOfASecond) {
  LandingMine* mine = LandingMine::Create({-6.5f, 0.0f, 60.0f});
  int flashes = 0;
  float lastThrottle = 0.0f;
  for (int i = 0; i < 24; ++i) {  // 1.2 s at 1/20 s
    mine->Update(0.05f);
    // The throttle timer falls between flashes, so a rise marks the start of a new one.
    if (mine->renderer.litmitTimer > lastThrottle) ++flashes;
    lastThrottle = mine->renderer.litmitTimer;
  }
  EXPECT_EQ(flashes, 2);
  auto* body = mine->tf->GetChild(0)->GetComponent<Platform::Renderer>();
  EXPECT_TRUE(body->Overrides().Has("_Hit"));
  EXPECT_FALSE(mine->HasDestroyed()) << "nothing came near";
}

}  // namespace
}  // namespace Ostrel::Kv
