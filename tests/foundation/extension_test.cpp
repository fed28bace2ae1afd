/*
 * Checks the Extension helpers family by family: vectors, scene nodes, image colour, list and
 * array access, then random picks and shuffles. Most checks compare plain values. The random
 * helpers are either matched against a RandomGenerator with the same seed or judged by counts over
 * many draws. The last test switches the global Time to a simulated clock and resets it before and
 * after.
 */
#include "foundation/extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/ui_image.h"

namespace Ostrel::Kv {
namespace {

using namespace Extension;

TEST(ExtensionTest, VectorHelpers) {
  const glm::vec3 v(3.0f, 4.0f, 9.0f);
  EXPECT_EQ(XZ(v), glm::vec3(3.0f, 0.0f, 9.0f));
  EXPECT_EQ(XY(v), glm::vec3(3.0f, 4.0f, 0.0f));
  // A quarter turn counterclockwise in the xy plane, (x, y) to (-y, x), with z dropped.
  EXPECT_EQ(PerpXY(v), glm::vec3(-4.0f, 3.0f, 0.0f));
  // 3 * 2 + 4 * -1 = 2; the 100 in z would show at once if it were counted.
  EXPECT_FLOAT_EQ(DotXY(v, glm::vec3(2.0f, -1.0f, 100.0f)), 2.0f);
  EXPECT_FLOAT_EQ(SqrtDistXY(v), 25.0f);  // squared, no root
}

TEST(ExtensionTest, Nearly0LooksAtXAndYOnly) {
  struct Case {
    glm::vec3 v;
    bool nearlyZero;
  };
  // The cutoff lies between 0.005 and 0.011. The -0.02 case fails a check that forgets the
  // absolute value, and the huge z values show that depth is ignored.
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, true},    {{0.005f, 0.005f, 1000.0f}, true}, {{0.0f, 0.0f, -1e6f}, true},
      {{0.011f, 0.0f, 0.0f}, false}, {{0.0f, -0.02f, 0.0f}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Nearly0(c.v), c.nearlyZero) << GetString(c.v);
}

TEST(ExtensionTest, GetStringJoinsShortestFormsWithSemicolons) {
  EXPECT_EQ(GetString({1.5f, 0.0f, -2.0f}), "1.5;0;-2");
  // 0.1f is not exactly 0.1; printed with more digits than it needs, it would read 0.100000001.
  EXPECT_EQ(GetString({0.1f, 100.25f, -0.5f}), "0.1;100.25;-0.5");
}

TEST(ExtensionTest, NodeHelpersChangeOneComponent) {
  Platform::Scene scene("test");
  Platform::Node* parent = scene.CreateNode("Parent");
  parent->SetLocalPosition({0.0f, 0.0f, 10.0f});
  Platform::Node* node = scene.CreateNode("Node", parent);
  node->SetLocalPosition({1.0f, 2.0f, 3.0f});
  node->SetLocalScale({2.0f, 3.0f, 4.0f});

  SetPosZ(node, 5.0f);  // world z, so the local z becomes 5 - 10
  EXPECT_EQ(node->LocalPosition(), glm::vec3(1.0f, 2.0f, -5.0f));
  SetLocalX(node, 7.0f);
  SetLocalY(node, 8.0f);
  EXPECT_EQ(node->LocalPosition(), glm::vec3(7.0f, 8.0f, -5.0f));
  // The local z is negated, -5 to 5. Negating the world z, which is 5 here, would have made the
  // local z -15.
  FlipPosZ(node);
  EXPECT_EQ(node->LocalPosition(), glm::vec3(7.0f, 8.0f, 5.0f));

  SetLocalScaleX(node, 6.0f);
  // Despite the similar name, this negates the z of the scale and leaves the position alone.
  FlipLocalZ(node);
  EXPECT_EQ(node->LocalScale(), glm::vec3(6.0f, 3.0f, -4.0f));
}

TEST(ExtensionTest, AlphaAndGrayscaleKeepTheImageColour) {
  Platform::Image image;
  image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  SetAlpha(&image, 0.5f);
  EXPECT_EQ(image.GetColor(), (Platform::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  // Grayscale is carried by the alpha: 0.01 for on, 1 for off. The 0.5 set above is not restored,
  // so a caller that wants its own alpha has to set it again afterwards.
  SetGrayscale(&image, true);
  EXPECT_EQ(image.GetColor(), (Platform::Color{0.2f, 0.4f, 0.6f, 0.01f}));
  SetGrayscale(&image, false);
  EXPECT_EQ(image.GetColor(), (Platform::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

TEST(ExtensionTest, FirstAndLastOnListsAndArrays) {
  const std::vector<int> list{4, 5, 6};
  const std::array<int, 3> arr{7, 8, 9};
  const int carr[] = {1, 2};
  EXPECT_EQ(First(list), 4);
  EXPECT_EQ(Last(list), 6);
  EXPECT_EQ(First(arr), 7);
  EXPECT_EQ(Last(arr), 9);
  EXPECT_EQ(FirstOrDefault(arr), 7);
  EXPECT_EQ(First(carr), 1);
  EXPECT_EQ(Last(carr), 2);
}

TEST(ExtensionTest, EmptyContainersGiveIndexErrorsOrDefaults) {
  std::vector<int> list;
  const std::array<int, 0> arr{};
  EXPECT_THROW(First(list), std::out_of_range);
  EXPECT_THROW(RemoveFirst(list), std::out_of_range);
  EXPECT_THROW(RemoveLast(list), std::out_of_range);
  EXPECT_THROW(First(arr), std::out_of_range);
  EXPECT_THROW(Last(arr), std::out_of_range);
  // On an empty list Last gives a default value where First throws. On an empty array it is Last
  // that throws and FirstOrDefault that gives the default.
  EXPECT_EQ(Last(list), 0);
  EXPECT_EQ(FirstOrDefault(arr), 0);
  EXPECT_EQ(Last(std::vector<std::string>{}), "");
}

TEST(ExtensionTest, RemoveHelpers) {
  std::vector<int> list{1, 2, 3, 4, 5};
  EXPECT_EQ(RemoveFirst(list), 1);
  EXPECT_EQ(RemoveLast(list), 5);
  EXPECT_EQ(list, (std::vector<int>{2, 3, 4}));
  RemoveUnorderedAt(list, 0);  // the last element fills the hole
  EXPECT_EQ(list, (std::vector<int>{4, 3}));
  // Index 1 is now the last element, so there is nothing to move into the hole and the list only
  // shrinks.
  RemoveUnorderedAt(list, 1);
  EXPECT_EQ(list, (std::vector<int>{4}));
  EXPECT_THROW(RemoveUnorderedAt(list, 1), std::out_of_range);
}

TEST(ExtensionTest, KeepDropsFromTheEndOnly) {
  struct Case {
    int count;
    std::vector<int> left;
  };
  // A count above the size changes nothing, and a negative one empties the list just as 0 does.
  const Case cases[] = {{5, {1, 2, 3}}, {3, {1, 2, 3}}, {2, {1, 2}}, {0, {}}, {-1, {}}};
  for (const Case& c : cases) {
    std::vector<int> list{1, 2, 3};
    Keep(list, c.count);
    EXPECT_EQ(list, c.left) << "count " << c.count;
  }
}

TEST(ExtensionTest, CountContainsAddAndClear) {
  const std::vector<int> list{1, 2, 3, 4};
  EXPECT_EQ(Count(list, [](int v) { return v % 2 == 0; }), 2);
  const std::array<int, 3> arr{7, 8, 9};
  EXPECT_TRUE(Contains(arr, 8));
  EXPECT_FALSE(Contains(arr, 1));
  EXPECT_EQ(Add(arr, list), (std::vector<int>{7, 8, 9, 1, 2, 3, 4}));

  std::array<float, 3> floats{1.0f, 2.0f, 3.0f};
  Clear(floats, 0.5f);
  EXPECT_EQ(floats, (std::array<float, 3>{0.5f, 0.5f, 0.5f}));
  std::array<int, 2> ints{4, 5};
  Clear(ints);
  EXPECT_EQ(ints, (std::array<int, 2>{0, 0}));
}

TEST(ExtensionTest, RandomValue) {
  // Caught by hand because EXPECT_THROW would check the type but not the message.
  try {
    RandomValue(std::vector<int>{});
    FAIL() << "expected an error for an empty source";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Random Value error: source empty");
  }
  EXPECT_EQ(RandomValue(std::vector<int>{42}), 42);
  const std::vector<int> list{1, 2, 3};
  std::map<int, int> seen;
  // A fair pick misses a given element in 300 draws with probability (2/3)^300, so a missing key
  // means a wrong range.
  for (int i = 0; i < 300; ++i) ++seen[RandomValue(list)];
  EXPECT_EQ(seen.size(), 3u);  // every element reachable, nothing outside
}

TEST(ExtensionTest, ShuffleOfZeroOrOneElementDrawsNothing) {
  for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{9}}) {
    const std::vector<int> before = list;
    // Two generators with one seed stay in step only if Shuffle drew nothing from the first; a
    // wasted draw would put it ahead of the fresh one.
    Platform::RandomGenerator used(5);
    Shuffle(list, used);
    EXPECT_EQ(list, before);
    Platform::RandomGenerator fresh(5);
    EXPECT_EQ(used.Next(1000), fresh.Next(1000));
  }
}

// A shuffle that never lets an element stay, or that draws from the wrong range, shows here as
// an uneven spread over the six orders of three elements.
TEST(ExtensionTest, ShuffleIsUniformOverPermutations) {
  std::map<std::vector<int>, int> orders;
  int swapsOfTwo = 0;
  constexpr int kRuns = 6000;
  // Fixed seeds make the counts the same on each run, so the limits below cannot fail by chance
  // from one run to the next.
  for (int seed = 0; seed < kRuns; ++seed) {
    std::vector<int> three{0, 1, 2};
    Platform::RandomGenerator g(seed);
    Shuffle(three, g);
    ++orders[three];

    std::array<int, 2> two{0, 1};
    Platform::RandomGenerator h(seed);
    Shuffle(two, h);
    if (two[0] == 1) ++swapsOfTwo;
  }
  ASSERT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) {
    // 6000 runs over 6 orders should give about 1000 each, with a standard deviation near 29, so
    // the limits leave ample room for a fair shuffle.
    EXPECT_GT(count, 800);
    EXPECT_LT(count, 1200);
  }
  // A fair shuffle swaps two elements in about half of the runs, 3000; one that never lets an
  // element stay would swap in all 6000.
  EXPECT_GT(swapsOfTwo, 2700);
  EXPECT_LT(swapsOfTwo, 3300);
}

TEST(ExtensionTest, ClockShufflesAreSeededFromTheMillisecondAndTheOffset) {
  Platform::Time::Reset();
  // On the real clock the millisecond could change between reading it here and the shuffles
  // reading it themselves, and the seeds would no longer match.
  Platform::Time::UseSimulatedWallClock(3);
  const int ms = Platform::Time::WallClockMillisecond();

  std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
  std::vector<int> expected = list;
  Shuffle(list, 40);
  Platform::RandomGenerator g(40 + ms);
  Shuffle(expected, g);
  EXPECT_EQ(list, expected);

  std::array<int, 8> arr{0, 1, 2, 3, 4, 5, 6, 7};
  std::array<int, 8> expectedArr = arr;
  // Without an offset the seed is the millisecond alone, so two such shuffles of equal arrays
  // within one millisecond give the same order.
  Shuffle(arr);
  Platform::RandomGenerator h(ms);
  Shuffle(expectedArr, h);
  EXPECT_EQ(arr, expectedArr);
  // The clock is shared by the whole process; left simulated, it would leak into tests that run
  // later.
  Platform::Time::Reset();
}

}  // namespace
}  // namespace Ostrel::Kv
