/*
 * Checks that UserData keeps its values in memory, writes them through to the preference store and
 * reads them back after a restart. Each test gets its own temporary directory; Start opens it and
 * loads, Restart closes the store and does the same again. OnDisk opens a separate store on that
 * directory, so a test can tell what was saved from what is merely in memory. The remaining tests
 * cover the gold event, out of range values in the file and batches of setters.
 */
#include "services/user_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/prefs_store.h"

namespace Ostrel::Kv {
namespace {

namespace fs = std::filesystem;
namespace Prefs = Platform::Prefs;
using Platform::PrefsStore;

class UserDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real directory name afterwards.
    std::string pattern = (fs::path(::testing::TempDir()) / "userdata-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Start();
  }
  void TearDown() override {
    UserData::ResetForTests();
    // The store is closed before its directory is deleted.
    Prefs::Close();
    fs::remove_all(dir_);
  }

  // What a fresh start of the application does.
  void Start() {
    Prefs::Open(dir_);
    UserData::ResetForTests();
    UserData::Load();
  }
  void Restart() {
    Prefs::Close();
    Start();
  }
  // A second, independent view of the file, to see what has really been written.
  PrefsStore OnDisk() const { return PrefsStore(dir_); }

  std::string dir_;
};

TEST_F(UserDataTest, FreshInstallationDefaultsAndNothingWrittenByLoad) {
  EXPECT_EQ(UserData::Gold(), 0);
  EXPECT_EQ(UserData::Grenade(), 5);
  EXPECT_EQ(UserData::HealthKit(), 3);
  EXPECT_EQ(UserData::MineWalker(), 0);
  EXPECT_EQ(UserData::WallPhasing(), 0);
  EXPECT_EQ(UserData::Sound1(), 1.0f);
  EXPECT_EQ(UserData::Sound2(), 1.0f);
  EXPECT_EQ(UserData::Music(), 1.0f);
  EXPECT_EQ(UserData::Level(), 0);
  EXPECT_EQ(UserData::Distance(), 0);
  const PrefsStore disk = OnDisk();
  for (const char* key :
       {"Gold", "Grenade", "HealthKit", "MineWalker", "WallPhasing", "Level", "Distance"}) {
    // The fallback of -7 is none of the defaults, so getting it back proves that the key is absent
    // rather than stored with its default.
    EXPECT_EQ(disk.GetInt(key, -7), -7) << key;
  }
  for (const char* key : {"Sound", "Sound2", "Music"}) {
    EXPECT_EQ(disk.GetFloat(key, -7.0f), -7.0f) << key;
  }
}

TEST_F(UserDataTest, EverySetterWritesThroughUnderItsKey) {
  struct IntCase {
    const char* key;
    std::function<void(int)> set;
    std::function<int()> get;
  };
  const std::vector<IntCase> ints = {
      {"Gold", UserData::SetGold, UserData::Gold},
      {"Grenade", UserData::SetGrenade, UserData::Grenade},
      {"HealthKit", UserData::SetHealthKit, UserData::HealthKit},
      {"MineWalker", UserData::SetMineWalker, UserData::MineWalker},
      {"WallPhasing", UserData::SetWallPhasing, UserData::WallPhasing},
      {"Level", UserData::SetLevel, UserData::Level},
      {"Distance", UserData::SetDistance, UserData::Distance},
  };
  // Steps of 13 give each key its own value (11, 24, 37 and so on), so a setter writing under a
  // neighbour's key is caught.
  int value = 11;
  for (const IntCase& c : ints) {
    c.set(value);
    EXPECT_EQ(c.get(), value) << c.key;
    EXPECT_EQ(OnDisk().GetInt(c.key, -1), value) << c.key;
    value += 13;
  }

  struct FloatCase {
    const char* key;
    std::function<void(float)> set;
    std::function<float()> get;
  };
  const std::vector<FloatCase> floats = {
      {"Sound", UserData::SetSound1, UserData::Sound1},
      {"Sound2", UserData::SetSound2, UserData::Sound2},
      {"Music", UserData::SetMusic, UserData::Music},
  };
  float volume = 0.1f;
  for (const FloatCase& c : floats) {
    c.set(volume);
    // Exact comparison is fine here, as the same float goes in and comes back without arithmetic.
    EXPECT_EQ(c.get(), volume) << c.key;
    EXPECT_EQ(OnDisk().GetFloat(c.key, -1.0f), volume) << c.key;
    volume += 0.3f;
  }
}

TEST_F(UserDataTest, BothSoundVolumesSurviveARestartSeparately) {
  UserData::SetSound1(0.2f);
  UserData::SetSound2(0.7f);
  UserData::SetGrenade(2);
  Restart();
  EXPECT_EQ(UserData::Sound1(), 0.2f);
  EXPECT_EQ(UserData::Sound2(), 0.7f);
  EXPECT_EQ(UserData::Music(), 1.0f);
  EXPECT_EQ(UserData::Grenade(), 2);
}

TEST_F(UserDataTest, GoldEventFiresOnlyOnChange) {
  std::vector<int> first, second;
  const IntEvent::Token firstToken =
      UserData::onGoldChanged.Add([&](int v) { first.push_back(v); });
  UserData::onGoldChanged.Add([&](int v) { second.push_back(v); });

  // The balance is already 0, so this is not a change: no event and no write.
  UserData::SetGold(0);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(OnDisk().GetInt("Gold", -1), -1) << "an unchanged balance must not be written";

  UserData::SetGold(150);
  EXPECT_EQ(first, std::vector<int>{150});
  EXPECT_EQ(second, std::vector<int>{150});
  UserData::SetGold(150);
  EXPECT_EQ(first.size(), 1u);

  UserData::onGoldChanged.Remove(firstToken);
  UserData::SetGold(40);
  EXPECT_EQ(first, std::vector<int>{150});
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(second, (std::vector<int>{150, 40}));
  EXPECT_EQ(OnDisk().GetInt("Gold", -1), 40);
}

TEST_F(UserDataTest, ListenerMayUnsubscribeWhileNotified) {
  int calls = 0, later = 0;
  // Declared ahead of the listener, which captures it by reference: Add returns the token only
  // after the lambda has been built.
  IntEvent::Token token = 0;
  token = UserData::onGoldChanged.Add([&](int) {
    ++calls;
    UserData::onGoldChanged.Remove(token);
  });
  UserData::onGoldChanged.Add([&](int) { ++later; });
  UserData::SetGold(1);
  UserData::SetGold(2);
  EXPECT_EQ(calls, 1);
  // Two calls show that removing one listener during the first notification did not make the next
  // one miss it.
  EXPECT_EQ(later, 2);
}

TEST_F(UserDataTest, LaterLoadKeepsInMemoryValues) {
  UserData::SetGrenade(9);
  // Changes the file behind UserData's back; a second Load must ignore both values, even for gold,
  // which was never set in memory.
  OnDisk().SetInt("Grenade", 1);
  OnDisk().SetInt("Gold", 500);
  UserData::Load();
  EXPECT_EQ(UserData::Grenade(), 9);
  EXPECT_EQ(UserData::Gold(), 0);
}

TEST_F(UserDataTest, StoredValuesAreReadIntoTheirRange) {
  {
    PrefsStore disk = OnDisk();
    disk.SetInt("Gold", -25);
    disk.SetInt("HealthKit", 1000000);
    disk.SetInt("MineWalker", INT_MIN);
    disk.SetInt("Level", INT_MAX);
    disk.SetFloat("Sound", -0.5f);
    disk.SetFloat("Sound2", std::numeric_limits<float>::infinity());
    disk.SetFloat("Music", 7.0f);
    // Written with the wrong kind: reads as absent.
    disk.SetFloat("Grenade", 3.0f);
    disk.SetFloat("Distance", 12.0f);
  }
  Restart();
  // Negative counts become 0, while large ones are kept up to INT_MAX. Volumes end within 0 to 1,
  // so -0.5 reads as 0 and both 7 and infinity as 1. A value of the wrong kind gives the default,
  // 5 for grenades.
  EXPECT_EQ(UserData::Gold(), 0);
  EXPECT_EQ(UserData::HealthKit(), 1000000);
  EXPECT_EQ(UserData::MineWalker(), 0);
  EXPECT_EQ(UserData::Level(), INT_MAX);
  EXPECT_EQ(UserData::Sound1(), 0.0f);
  EXPECT_EQ(UserData::Sound2(), 1.0f);
  EXPECT_EQ(UserData::Music(), 1.0f);
  EXPECT_EQ(UserData::Grenade(), 5);
  EXPECT_EQ(UserData::Distance(), 0);
}

TEST_F(UserDataTest, ABatchOfSettersIsSavedTogetherAndDroppedByAnException) {
  {
    // The batch needs a name: an unnamed temporary would end on this line, before the setters run.
    const UserData::Batch batch;
    UserData::SetGrenade(6);
    UserData::SetGold(400);
    EXPECT_EQ(OnDisk().GetInt("Gold", -1), -1) << "not saved before the batch ends";
  }
  EXPECT_EQ(OnDisk().GetInt("Grenade", -1), 6);
  EXPECT_EQ(OnDisk().GetInt("Gold", -1), 400);

  try {
    const UserData::Batch batch;
    UserData::SetGrenade(7);
    throw std::runtime_error("halfway");
  } catch (const std::runtime_error&) {
  }
  // The batch was left by the exception, so the 7 is not saved and the 6 from the first batch
  // remains.
  EXPECT_EQ(OnDisk().GetInt("Grenade", -1), 6);
}

}  // namespace
}  // namespace Ostrel::Kv
