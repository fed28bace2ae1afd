// Saved values at and beyond the int limits, as a damaged or hand-edited file may hold them:
// every screen shows a sane number and no arithmetic on them wraps.
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "platform/store/prefs_store.h"
#include "screens/main_view.h"
#include "screens/screen_session.h"

namespace Ostrel::Kv {
namespace {

// One more than INT_MAX, the smallest positive value that no longer fits an int. Plain narrowing
// would turn it into INT_MIN, so it tells clamping from truncation.
constexpr int64_t kTwoTo31 = int64_t{1} << 31;

// Values planted with Save reach the game at the next Launch, which ends the running session and
// resets UserData before starting again.
class SavedLimitsTest : public ScreenSession {
 protected:
  // Writes raw 64-bit integers into the save, which no version of the game writes.
  void Save(std::initializer_list<std::pair<const char*, int64_t>> values) {
    { Platform::PrefsStore create(DataDir().string()); }
    // Opening and closing the store above has left a file with its prefs table, which the insert
    // below relies on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((DataDir() / Platform::PrefsStore::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2)", -1, &stmt, nullptr),
        SQLITE_OK);
    for (const auto& [key, value] : values) {
      // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the key must live until
      // the step has run; the string literals passed in do.
      sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
      sqlite3_bind_int64(stmt, 2, value);
      EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sqlite3_errmsg(db);
      // A stepped statement has to be reset before it can take the next pair.
      sqlite3_reset(stmt);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
};

TEST_F(SavedLimitsTest, TheHomeScreenShowsEveryStoredNumberInRange) {
  struct Case {
    int64_t stored;
    const char* number;
    const char* level;
  } cases[] = {
      {INT_MAX, "2147483647", "Level 2147483648"},
      {kTwoTo31, "2147483647", "Level 2147483648"},
      {int64_t{1} << 40, "2147483647", "Level 2147483648"},
      {-1, "0", "Level 1"},
      {INT_MIN, "0", "Level 1"},
      {-kTwoTo31 - 1, "0", "Level 1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stored);
    Save({{"Gold", k.stored}, {"Level", k.stored}, {"Distance", k.stored}});
    Launch("home");
    EXPECT_EQ(TextOf("Canvas/Home/Gold/Value"), k.number);
    EXPECT_EQ(TextOf("Canvas/Home/Distance"), std::string(k.number) + "m");
    EXPECT_EQ(TextOf("Canvas/Home/Level"), k.level);
  }
}

TEST_F(SavedLimitsTest, ItemCountsReadInRangeAndShowOnTheRunScreen) {
  Save({{"Grenade", int64_t{1} << 35},
        {"HealthKit", -7},
        {"MineWalker", INT_MIN},
        {"WallPhasing", INT_MAX}});
  Launch("game");
  EXPECT_EQ(UserData::Grenade(), INT_MAX);
  EXPECT_EQ(UserData::HealthKit(), 0);
  EXPECT_EQ(UserData::MineWalker(), 0);
  EXPECT_EQ(UserData::WallPhasing(), INT_MAX);
  EXPECT_EQ(TextOf("HUD/GrenadeButton/Count"), "2147483647");
  EXPECT_EQ(TextOf("HUD/HealthButton/Count"), "0");
}

TEST_F(SavedLimitsTest, PurchasesAtTheLimitKeepTheCountAndStillPay) {
  Save({{"Gold", INT_MAX},
        {"Grenade", INT_MAX},
        {"HealthKit", INT_MAX},
        {"MineWalker", INT_MAX},
        {"WallPhasing", INT_MAX}});
  Launch("home");
  Tap("Canvas/Home/ShopButton");
  for (const char* item : {"Grenade", "HealthKit", "MineWalker", "WallPhasing"}) {
    Tap(std::string("Canvas/ShopPopup/Buy") + item + "Button");
  }
  // The four prices come to 2600, leaving 2147481047 gold, although no count could rise.
  const int paid = 100 + 500 + 1000 + 1000;
  EXPECT_EQ(TextOf("Canvas/Home/Gold/Value"), std::to_string(INT_MAX - paid));
  // The restart makes the checks below read the saved values, not those still in memory.
  Launch("home");
  EXPECT_EQ(UserData::Gold(), INT_MAX - paid);
  EXPECT_EQ(UserData::Grenade(), INT_MAX);
  EXPECT_EQ(UserData::HealthKit(), INT_MAX);
  EXPECT_EQ(UserData::MineWalker(), INT_MAX);
  EXPECT_EQ(UserData::WallPhasing(), INT_MAX);
}

TEST_F(SavedLimitsTest, RewardsAndLevelUpsStopAtTheLimit) {
  // 250 kills pay 20 gold, which would go 17 past the limit from here.
  Save({{"Gold", INT_MAX - 3}});
  Launch("game");
  Get<MainView>("HUD")->ShowLose(250);
  Frames(62);
  EXPECT_EQ(UserData::Gold(), INT_MAX);

  for (const char* claim : {"HUD/WinPopup/ClaimButton", "HUD/WinPopup/TripleClaimButton"}) {
    SCOPED_TRACE(claim);
    // Saved again for each button, so both claims start three short of the limit and the win has a
    // level that cannot rise.
    Save({{"Gold", INT_MAX - 3}, {"Level", INT_MAX}});
    Launch("game");
    Get<MainView>("HUD")->ShowWin(300, 250);
    Frames(62);
    Tap(claim);
    EXPECT_EQ(UserData::Gold(), INT_MAX);
    Tap("HUD/WinPopup/HomeButton");
    EXPECT_EQ(UserData::Level(), INT_MAX);
    EXPECT_EQ(TextOf("Canvas/Home/Level"), "Level 2147483648");
    EXPECT_EQ(TextOf("Canvas/Home/Gold/Value"), "2147483647");
  }
}

}  // namespace
}  // namespace Ostrel::Kv
