#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace Ostrel::Platform {
namespace {

TEST(RandomTest, EqualSeedsGiveEqualSequencesAndKnownValues) {
  RandomGenerator a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Next(1000);
    EXPECT_EQ(x, b.Next(1000));
    differs = differs || x != c.Next(1000);
  }
  EXPECT_TRUE(differs);
  // Pinned so that a change of algorithm (which would change every seeded run) shows up.
  RandomGenerator pinned(1);
  EXPECT_EQ(pinned.Next(1000000), 394672);
  EXPECT_EQ(pinned.Next(1000000), 331344);
}

TEST(RandomTest, RangesHaveTheirDocumentedBounds) {
  RandomGenerator g(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = g.Next(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    seen.insert(v);
    const double d = g.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(g.Next(0), 0);
  EXPECT_EQ(g.Next(5, 5), 5);

  Random::Seed(9);
  std::set<int> global;
  for (int i = 0; i < 1000; ++i) global.insert(Random::Range(0, 2));
  EXPECT_EQ(global, (std::set<int>{0, 1}));
  for (int i = 0; i < 1000; ++i) {
    const float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, GlobalGeneratorIsReproducibleFromItsSeed) {
  Random::Seed(123);
  const int a = Random::Range(0, 1 << 30);
  Random::Seed(123);
  EXPECT_EQ(Random::Range(0, 1 << 30), a);
}

// The one-draw shortcut must agree with a whole generator, also on the draws Next has to test
// for rejection (and may draw again), which the shortcut hands over: near 2^31 that is about half.
TEST(RandomTest, FirstNextIsTheFirstDrawOfAFreshGenerator) {
  int rejected = 0;
  for (const int n : {1, 2, 17, 100, 1000001, (1 << 30) + 1, 0x7fffffff, 0, -5}) {
    for (int32_t seed = -300; seed < 300; ++seed) {
      RandomGenerator fresh(seed);
      const int expected = fresh.Next(n);
      EXPECT_EQ(RandomGenerator::FirstNext(seed, n), expected) << "seed " << seed << " n " << n;
      if (n > 0) {
        RandomGenerator once(seed);
        const auto range = static_cast<uint64_t>(n);
        if (static_cast<uint32_t>(once.NextU32() * range) < range) ++rejected;
      }
    }
  }
  EXPECT_GT(rejected, 100);  // the hand-over was taken
}

}  // namespace
}  // namespace Ostrel::Platform
