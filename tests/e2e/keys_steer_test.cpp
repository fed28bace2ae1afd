// End to end: headless runs of the real game scene steered by nothing but the keys of an input
// script (tests/e2e/keys_*.jsonl), through the same frame steps as `rearguard --headless`.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/bootstrap.h"
#include "app/desktop_controls.h"
#include "app/headless_runner.h"
#include "app/input_script.h"
#include "platform/core/time.h"
#include "road/static_box.h"
#include "run/game_manager.h"
#include "squad/user_group.h"
#include "support/case_name.h"

namespace Ostrel::Kv::App {
namespace {

namespace fs = std::filesystem;

struct KeysCase {
  const char* name;
  const char* script;
  float side;  // the sign of x on the side the keys steer to
};

// Printed as its test name, in the test list and in failure summaries.
void PrintTo(const KeysCase& c, std::ostream* os) {
  *os << c.name;
}

class KeysSteerTest : public testing::TestWithParam<KeysCase> {
 protected:
  void SetUp() override {
    Platform::Time::Reset();
    dataDir_ = fs::temp_directory_path() /
               ("rearguard-keys-" + std::to_string(getpid()) + "-" + GetParam().name);
    fs::remove_all(dataDir_);
  }
  void TearDown() override {
    Platform::Time::Reset();
    fs::remove_all(dataDir_);
  }

  fs::path dataDir_;
};

struct Gate {
  const StaticBox* box;
  float x;
};

// The gates a tick will test: not sunk yet.
std::vector<Gate> OpenGates(const GameManager& gm) {
  std::vector<Gate> open;
  for (const StaticBox* box : gm.StaticBoxes())
    if (!box->IsHidden()) open.push_back({box, box->pos.x});
  return open;
}

// Only a crossing takes a gate that is not sinking off the list.
bool Crossed(const Gate& gate, const GameManager& gm) {
  const auto& now = gm.StaticBoxes();
  return std::find(now.begin(), now.end(), gate.box) == now.end();
}

TEST_P(KeysSteerTest, TheSquadCrossesTheGatesOnTheSideItIsSteeredTo) {
  Options options;
  options.headless = true;
  options.seed = 4;
  options.scene = "game";
  options.assetsDir = REARGUARD_ASSETS_DIR;
  options.dataDir = dataDir_.string();
  InputScript script = InputScript::Load(
      REARGUARD_ASSETS_DIR "/../tests/e2e/" + std::string(GetParam().script), SceneIndexByName);
  Session session(options);
  Platform::Engine& engine = session.GetEngine();
  DesktopControls controls;

  int64_t frame = 0;
  std::vector<Gate> open;
  std::vector<float> crossedX;  // the x of every gate crossed, in order
  std::vector<float> squadX;    // the squad's x at each crossing
  TickHooks hooks;
  hooks.before = [&] {
    script.Step({frame, static_cast<double>(frame) * kHeadlessFrameDelta}, engine.Current(),
                engine.CurrentIndex(), controls);
    controls.Step(engine.Current());
    const GameManager* gm = GameManager::Instance();
    open = gm ? OpenGates(*gm) : std::vector<Gate>();
  };
  hooks.after = [&] {
    ++frame;
    const GameManager* gm = GameManager::Instance();
    if (!gm || !gm->Squad()) return true;
    for (const Gate& gate : open) {
      if (!Crossed(gate, *gm)) continue;
      crossedX.push_back(gate.x);
      squadX.push_back(gm->Squad()->Pos().x);
    }
    return crossedX.size() < 3 && !gm->HasDone();
  };
  TickFixedFrames(engine, 60 * 60, hooks);

  ASSERT_FALSE(crossedX.empty()) << "no gate crossed in " << frame << " frames";
  for (size_t i = 0; i < crossedX.size(); ++i) {
    SCOPED_TRACE("gate " + std::to_string(i + 1));
    EXPECT_GT(crossedX[i] * GetParam().side, 0.0f) << "gate at x " << crossedX[i];
    EXPECT_GT(squadX[i] * GetParam().side, 0.0f) << "squad at x " << squadX[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, KeysSteerTest,
                         testing::Values(KeysCase{"HoldD", "keys_right.jsonl", 1.0f},
                                         KeysCase{"RightThenLeft", "keys_left.jsonl", -1.0f}),
                         Testing::NameAsPrinted());

}  // namespace
}  // namespace Ostrel::Kv::App
