// The frame walk over the real game scene: pools of copies handed out and taken back, corpses,
// bullets and numbers coming and going. Each node's count of active children must stay exact,
// and the walk that trusts those counts must find what a full walk finds, in the same order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "app/bootstrap.h"
#include "app/headless_runner.h"
#include "platform/core/scene.h"
#include "platform/render/frame_objects.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "platform/render/text_label.h"

namespace Ostrel::Kv::App {
namespace {

// Counts the nodes whose recorded count of active children differs from a recount.
int WrongCounts(const Platform::Node& node) {
  int flagged = 0;
  int wrong = 0;
  for (int i = 0; i < node.ChildCount(); ++i) {
    flagged += node.GetChild(i)->ActiveFlag() ? 1 : 0;
    wrong += WrongCounts(*node.GetChild(i));
  }
  return wrong + (flagged != node.ActiveChildCount() ? 1 : 0);
}

TEST(GameSceneWalkTest, CountsStayExactAndTheWalkFindsWhatAFullWalkFinds) {
  namespace fs = std::filesystem;
  const fs::path dataDir =
      fs::temp_directory_path() / ("rearguard-scene-walk-" + std::to_string(getpid()));
  fs::remove_all(dataDir);
  Options o;
  o.headless = true;
  o.seed = 1;
  o.scene = "game";
  o.mode = GameMode::Endless;
  o.horde = 300;
  o.assetsDir = REARGUARD_ASSETS_DIR;
  o.dataDir = dataDir.string();
  {
    Session session(o);
    Autopilot pilot;
    Platform::FrameObjects objects;
    std::vector<Platform::Renderer*> renderers;
    std::vector<Platform::ShadowCaster*> shadows;
    std::vector<Platform::TextLabel*> labels;
    int frame = 0;
    int inactive = 0;  // inactive nodes under active parents, which the walk passes over
    TickHooks hooks;
    hooks.before = [&pilot] { pilot.Step(); };
    hooks.after = [&] {
      if (++frame % 20 != 0) return true;
      const Platform::Scene& scene = *session.GetEngine().Current();
      int wrong = 0;
      for (const auto& root : scene.Roots()) wrong += WrongCounts(*root);
      EXPECT_EQ(wrong, 0) << "frame " << frame;
      objects.Gather(scene);
      renderers.clear();
      shadows.clear();
      labels.clear();
      scene.FindObjectsOfType(renderers);
      scene.FindObjectsOfType(shadows);
      scene.FindObjectsOfType(labels);
      EXPECT_EQ(objects.renderers, renderers) << "frame " << frame;
      EXPECT_EQ(objects.shadowCasters, shadows) << "frame " << frame;
      EXPECT_EQ(objects.labels, labels) << "frame " << frame;
      const auto countInactive = [&](const auto& self, const Platform::Node& n) -> void {
        for (int i = 0; i < n.ChildCount(); ++i) {
          const Platform::Node& child = *n.GetChild(i);
          if (!child.ActiveFlag()) ++inactive;
          if (child.ActiveInTree()) self(self, child);
        }
      };
      for (const auto& root : scene.Roots())
        if (root->ActiveInTree()) countInactive(countInactive, *root);
      return true;
    };
    EXPECT_EQ(TickFixedFrames(session.GetEngine(), 1500, hooks), 1500);
    EXPECT_GT(inactive, 1000) << "the pools should hold unused copies to pass over";
  }
  fs::remove_all(dataDir);
}

}  // namespace
}  // namespace Ostrel::Kv::App
