/*
 * Checks that drawing mine lanes reorders one shared vector and never alters the three x positions
 * in it.
 */
#include "road/utils_mines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Ostrel::Kv {
namespace {

TEST(UtilsMinesTest, ShufflesTheSharedLanesInPlaceAndKeepsTheThreeLanes) {
  Platform::Time::Reset();
  std::vector<float>& lanes = Utils::GetMiningPosXs();
  EXPECT_EQ(&lanes, &Utils::PosXs());

  // Three lanes have only six orders, so a single draw may well repeat the last one; one change
  // within 40 frames is enough.
  bool orderChanged = false;
  std::vector<float> previous = lanes;
  for (int frame = 0; frame < 40; ++frame) {
    Platform::Time::BeginFrame(1.0f / 60.0f);
    Utils::GetMiningPosXs();
    std::vector<float> sorted = Utils::PosXs();
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<float>{-6.5f, 0.0f, 6.5f}));
    orderChanged = orderChanged || Utils::PosXs() != previous;
    previous = Utils::PosXs();
  }
  EXPECT_TRUE(orderChanged);
}

}  // namespace
}  // namespace Ostrel::Kv
