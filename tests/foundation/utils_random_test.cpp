/*
 * Checks that random floats stay within their range, whichever way round its ends are given, and
 * that the generators can be rebuilt from the clock, one platform draw and the frame count.
 */
#include "foundation/utils_random.h"

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Ostrel::Kv {
namespace {

class UtilsRandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::Time::Reset(); }
  // The clock is static state, so it is reset afterwards too and later tests do not inherit it.
  void TearDown() override { Platform::Time::Reset(); }
};

TEST_F(UtilsRandomTest, RandomStaysWithinBothEnds) {
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Utils::Random(2.0f, 2.0f), 2.0f);
    const float unit = Utils::Random(0.0f, 1.0f);
    EXPECT_GE(unit, 0.0f);
    EXPECT_LE(unit, 1.0f);
    const float reversed = Utils::Random(5.0f, -5.0f);
    EXPECT_GE(reversed, -5.0f);
    EXPECT_LE(reversed, 5.0f);
  }
}

// Headless runs rely on these seeds: a simulated clock and a seeded platform make every draw
// reproducible, and the frame counter separates Random from GetRandom.
TEST_F(UtilsRandomTest, SeedsComeFromClockPlatformDrawAndFrame) {
  Platform::Time::UseSimulatedWallClock(11);
  for (int i = 0; i < 5; ++i) Platform::Time::BeginFrame(1.0f / 60.0f);
  const int ms = Platform::Time::WallClockMillisecond();
  const int frame = static_cast<int>(Platform::Time::FrameCount());

  Platform::Random::Seed(99);
  const int r = Platform::Random::Range(0, 100);
  // Seeding again makes the draw inside GetRandom equal the r just taken, so the expected seed can
  // be computed here.
  Platform::Random::Seed(99);
  Platform::RandomGenerator got = Utils::GetRandom();
  Platform::RandomGenerator expected(ms + r);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(got.Next(1 << 20), expected.Next(1 << 20));

  Platform::Random::Seed(99);
  const float value = Utils::Random(-3.0f, 7.0f);
  Platform::RandomGenerator drawn(frame + ms + r);
  const int k = drawn.Next(0, 1000001);
  // The draw k is scaled to a fraction of the range and shifted to its lower end: k = 500000 would
  // give 10 * 0.5 - 3 = 2.
  EXPECT_FLOAT_EQ(value, 10.0f * (static_cast<float>(k) / 1000000.0f) - 3.0f);
}

}  // namespace
}  // namespace Ostrel::Kv
