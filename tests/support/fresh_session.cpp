// Every test starts in a fresh game session on freshly reset platform services, so whatever one
// test leaves in the session's pools, gate table or save data cache, or in the clock, the input,
// the tweens or the screen size, never reaches the next, in any order and in one process.
#include <gtest/gtest.h>

#include <optional>

#include "foundation/game_session.h"
#include "platform/core/engine.h"
#include "platform/device/screen.h"

namespace Ostrel::Kv::Testing {
namespace {

class FreshSessionPerTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    Platform::ResetServices();
    // The window sets the screen size; without one it is the default.
    Platform::Screen::SetSize(Platform::Screen::kDefaultWidth, Platform::Screen::kDefaultHeight);
    session_.emplace();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { session_.reset(); }

 private:
  std::optional<GameSession> session_;
};

const bool kRegistered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSessionPerTest);
  return true;
}();

}  // namespace
}  // namespace Ostrel::Kv::Testing
