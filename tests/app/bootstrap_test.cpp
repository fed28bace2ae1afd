/*
 * Starts whole headless sessions and checks what they set up: seeded randomness, the preferences
 * store and the first scene. The clock, the random generator and the store are global to the
 * process, so the order matters: a session must be built before its draws are taken and destroyed
 * before the store is checked for having gone back to memory. The fixture resets the clock and
 * removes the data folder around each test.
 */
#include "app/bootstrap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"
#include "platform/store/prefs_store.h"

namespace Ostrel::Kv::App {
namespace {

namespace fs = std::filesystem;

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    dataDir_ = fs::temp_directory_path() /
               ("rearguard-session-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir_);
  }
  void TearDown() override {
    Platform::Time::Reset();
    fs::remove_all(dataDir_);
  }

  // Sessions built within one test share this data folder, so a later one may find what an earlier
  // one stored there.
  Options Headless(uint32_t seed) const {
    Options o;
    o.headless = true;
    o.seed = seed;
    o.assetsDir = REARGUARD_ASSETS_DIR;
    o.dataDir = dataDir_.string();
    return o;
  }

  // What a headless run would draw first: global random numbers and the wall-clock millisecond.
  static std::vector<int> FirstDraws(const Options& options) {
    // Resets the clock before the session is built, so repeated runs start from the same time.
    Platform::Time::Reset();
    const Session session(options);
    std::vector<int> draws;
    // Eight draws from a range of about a billion make a chance match between two seeds
    // negligible.
    for (int i = 0; i < 8; ++i) draws.push_back(Platform::Random::Range(0, 1 << 30));
    draws.push_back(Platform::Time::WallClockMillisecond());
    return draws;
  }

  fs::path dataDir_;
};

TEST_F(SessionTest, HeadlessRandomnessFollowsTheSeed) {
  const std::vector<int> first = FirstDraws(Headless(7));
  EXPECT_EQ(FirstDraws(Headless(7)), first);
  EXPECT_NE(FirstDraws(Headless(8)), first);
}

TEST_F(SessionTest, StoreLivesInTheDataDirForTheSessionOnly) {
  {
    // The inner scope destroys the session before the store is checked again.
    Session session(Headless(0));
    EXPECT_EQ(fs::path(Platform::Prefs::Get().Path()).parent_path(), dataDir_);
    ASSERT_NE(session.GetEngine().Current(), nullptr);
    EXPECT_EQ(session.GetEngine().CurrentIndex(), 0);
  }
  EXPECT_TRUE(Platform::Prefs::Get().InMemory());
}

TEST_F(SessionTest, BrokenStartSceneThrowsAndClosesTheStore) {
  Options o = Headless(0);
  o.assetsDir = (dataDir_ / "no-assets").string();
  // A constructor that throws gets no destructor call, so closing the store must happen while the
  // exception leaves the constructor.
  EXPECT_THROW(Session{o}, Platform::SceneError);
  EXPECT_TRUE(Platform::Prefs::Get().InMemory());
}

TEST_F(SessionTest, StartsTheChosenScene) {
  Options o = Headless(0);
  o.scene = "game";
  Session session(o);
  EXPECT_EQ(session.GetEngine().CurrentIndex(), 1);
}

}  // namespace
}  // namespace Ostrel::Kv::App
