#include "app/headless_runner.h"

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "platform/core/time.h"

namespace Ostrel::Kv::App {
namespace {

// Headless frames are a fixed 1/60 s whatever the machine's speed, so runs replay exactly.
TEST(HeadlessRunnerTest, TicksExactlyTheFramesAskedOnTheFixedClock) {
  Platform::Time::Reset();
  Platform::Engine engine(REARGUARD_ASSETS_DIR, SceneFiles());
  TickFixedFrames(engine, 90);
  EXPECT_EQ(Platform::Time::FrameCount(), 90);
  EXPECT_FLOAT_EQ(Platform::Time::DeltaTime(), kHeadlessFrameDelta);
  EXPECT_NEAR(Platform::Time::SceneTimePrecise(), 1.5, 1e-4);
  Platform::Time::Reset();
}

}  // namespace
}  // namespace Ostrel::Kv::App
