/*
 * Compares the formatted report with exact text, so that key order, number formats and the wording
 * of modes and results cannot change unnoticed.
 */
#include "app/run_report.h"

#include <gtest/gtest.h>

namespace Ostrel::Kv::App {
namespace {

TEST(RunReportTest, PrintsEveryKeyInOrderWithFixedNumberFormats) {
  RunReport r;
  r.mode = GameMode::Endless;
  r.result = "win";
  r.frames = 2286;
  r.simSeconds = 38.1;
  // The nearest float is about 183.8350067, just above the halfway point, so two decimals give
  // 183.84.
  r.distance = 183.835f;
  r.kills = 1747;
  r.soldiersEnd = 0;
  r.soldiersMax = 12;
  r.bossesSpawned = 2;
  r.bossesKilled = 1;
  r.itemsUsed = 5;
  EXPECT_EQ(FormatRunReport(r),
            "{\"mode\":\"endless\",\"result\":\"win\",\"frames\":2286,\"sim_seconds\":38.10,"
            "\"distance\":183.84,\"kills\":1747,\"soldiers_end\":0,\"soldiers_max\":12,"
            "\"bosses_spawned\":2,\"bosses_killed\":1,\"items_used\":5}");
}

TEST(RunReportTest, AnUndecidedNormalRunReadsRunning) {
  const std::string line = FormatRunReport(RunReport{});
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(line.rfind("{\"mode\":\"normal\",\"result\":\"running\",\"frames\":0,", 0), 0u) << line;
  EXPECT_NE(line.find("\"distance\":0.00,"), std::string::npos) << line;
}

}  // namespace
}  // namespace Ostrel::Kv::App
