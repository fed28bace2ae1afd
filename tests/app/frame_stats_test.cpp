#include "app/frame_stats.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Ostrel::Kv::App {
namespace {

TEST(FrameStatsTest, OneLinePerSecondWithAveragesAndTheLongestFrame) {
  std::ostringstream out;
  FrameStats stats(out);
  // Four frames a quarter second apart: the fifth, a second after the first, closes the window.
  const FrameSample frames[] = {{10, 8, 100, 1000, 0.002, 0.0004},
                                {12, 9, 110, 1100, 0.004, 0.0002},
                                {10, 9, 100, 1000, 0.009, 0.0001},
                                {11, 9, 101, 1003, 0.001, 0.0001}};
  for (int i = 0; i < 4; ++i) stats.Add(frames[i], 0.25 * i);
  EXPECT_EQ(out.str(), "");
  stats.Add({50, 40, 500, 5000, 0.5}, 1.0);
  EXPECT_EQ(out.str(),
            "stats: fps 4 draws 11 world 9 instances 103 triangles 1026 cpu 4.00 ms avg 9.00 ms "
            "max prep 0.20 ms\n");

  // The frame that closed the window opens the next one.
  out.str("");
  stats.Add({0, 0, 0, 0, 0.0}, 1.5);
  stats.Add({0, 0, 0, 0, 0.0}, 2.0);
  EXPECT_EQ(
      out.str(),
      "stats: fps 2 draws 25 world 20 instances 250 triangles 2500 cpu 250.00 ms avg 500.00 ms max "
      "prep 0.00 ms\n");
}

}  // namespace
}  // namespace Ostrel::Kv::App
