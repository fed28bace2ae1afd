#include "platform/render/baked_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Ostrel::Platform {
namespace {

// A 1 s clip of 32 rows: row i is the pose at i / 32 s, so times in 1/64 s steps are exact.
constexpr BakedClipTiming kLoop{1.0f, 32, true};
constexpr BakedClipTiming kDeath{1.0f, 32, false};

TEST(BakedAnimationTest, RowsFollowTheClockWrappingLoopsAndHoldingTheRest) {
  struct Case {
    float time;
    bool loop;
    BakedRows want;
  } cases[] = {
      {0.0f, true, {0, 1, 0.0f}},
      {0.5f, true, {16, 17, 0.0f}},          // exactly on a row
      {17.0f / 64.0f, true, {8, 9, 0.5f}},   // half way between rows 8 and 9
      {63.0f / 64.0f, true, {31, 0, 0.5f}},  // the last row blends into the first
      {1.0f, true, {0, 1, 0.0f}},            // one whole cycle is the start again
      {2.5f, true, {16, 17, 0.0f}},
      {-0.25f, true, {24, 25, 0.0f}},  // a clock before 0 wraps backwards
      {0.0f, false, {0, 1, 0.0f}},
      {-1.0f, false, {0, 1, 0.0f}},
      {17.0f / 64.0f, false, {8, 9, 0.5f}},
      {31.0f / 32.0f, false, {31, 31, 0.0f}},  // the last row is reached ...
      {1.0f, false, {31, 31, 0.0f}},           // ... and held
      {7.0f, false, {31, 31, 0.0f}},
  };
  for (const Case& c : cases) {
    const BakedRows got = SelectBakedRows(c.time, c.loop ? kLoop : kDeath);
    EXPECT_EQ(got.row0, c.want.row0) << c.time << (c.loop ? " loop" : " clamp");
    EXPECT_EQ(got.row1, c.want.row1) << c.time << (c.loop ? " loop" : " clamp");
    EXPECT_FLOAT_EQ(got.blend, c.want.blend) << c.time << (c.loop ? " loop" : " clamp");
  }
}

TEST(BakedAnimationTest, RowsStayInsideTheTextureForAnyClock) {
  const float odd[] = {std::nextafter(1.0f, 0.0f), 1e9f, -1e9f,
                       std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity()};
  for (const BakedClipTiming& timing : {kLoop, kDeath, BakedClipTiming{1.8f, 64, false}})
    for (float t : odd) {
      const BakedRows r = SelectBakedRows(t, timing);
      EXPECT_GE(r.row0, 0) << t;
      EXPECT_LT(r.row0, timing.frames) << t;
      EXPECT_GE(r.row1, 0) << t;
      EXPECT_LT(r.row1, timing.frames) << t;
      EXPECT_GE(r.blend, 0.0f) << t;
      EXPECT_LE(r.blend, 1.0f) << t;
    }
  // A clip of one row, or a broken length, shows row 0.
  const BakedRows single = SelectBakedRows(0.7f, {1.0f, 1, true});
  EXPECT_EQ(single.row0 + single.row1, 0);
  const BakedRows broken = SelectBakedRows(0.7f, {0.0f, 32, true});
  EXPECT_EQ(broken.row0 + broken.row1, 0);
}

TEST(BakedAnimationTest, ClipDataMustFitItsMeshAndTheDevice) {
  BakedClipData clip;
  clip.width = 4;
  clip.vertexCount = 3;
  clip.timing = {1.0f, 2, true};
  clip.positions.assign(4 * 2 * 4, 0);
  clip.normals = clip.positions;
  EXPECT_EQ(CheckBakedClipData(clip, 3, 4096), "");
  EXPECT_NE(CheckBakedClipData(clip, 6, 4096), "");  // baked for another mesh
  EXPECT_NE(CheckBakedClipData(clip, 3, 2), "");     // wider than the device takes
  BakedClipData narrow = clip;
  narrow.width = 2;
  EXPECT_NE(CheckBakedClipData(narrow, 3, 4096), "");
  BakedClipData short_ = clip;
  short_.normals.pop_back();
  EXPECT_NE(CheckBakedClipData(short_, 3, 4096), "");
  BakedClipData timeless = clip;
  timeless.timing.length = std::numeric_limits<float>::quiet_NaN();
  EXPECT_NE(CheckBakedClipData(timeless, 3, 4096), "");
}

}  // namespace
}  // namespace Ostrel::Platform
