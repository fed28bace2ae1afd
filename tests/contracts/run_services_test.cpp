#include "contracts/run_services.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/game_session.h"
#include "horde/horde_run_scene.h"

namespace Ostrel::Kv {
namespace {

class RunServicesTest : public Testing::HordeRunScene {};

// The lookup keeps its last answer; a session that starts, ends or takes the place of an ended
// one must still see only its own run.
TEST_F(RunServicesTest, EachSessionSeesOnlyItsOwnRun) {
  RunServices* run = RunServices::Current();
  ASSERT_EQ(run, game);
  {
    GameSession inner;
    EXPECT_EQ(RunServices::Current(), nullptr);
    RunServices::SetCurrent(run);
    EXPECT_EQ(RunServices::Current(), run);
  }
  EXPECT_EQ(RunServices::Current(), run);

  // Sessions made one after another on the heap often take the same address.
  for (int k = 0; k < 4; ++k) {
    auto session = std::make_unique<GameSession>();
    EXPECT_EQ(RunServices::Current(), nullptr) << k;
    RunServices::SetCurrent(run);
  }
  EXPECT_EQ(RunServices::Current(), run);
}

}  // namespace
}  // namespace Ostrel::Kv
