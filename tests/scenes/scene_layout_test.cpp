// Readability of the real scenes' layout: counts and balances stay inside their buttons and
// clear of their coins however many digits they grow to (texts shrink to fit their rects, so
// the rects decide), and a stat gate's icon keeps off its percentage.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "app/paths.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/device/screen.h"
#include "platform/render/text_label.h"
#include "platform/ui/font_atlas.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "road/utils_buffs.h"
#include "support/scene_content.h"

namespace Ostrel::Kv {
namespace {

using Platform::Node;
using Platform::UiRect;

// The screen size is fixed before loading so that the rects do not depend on a size left by
// another test. Each call loads a fresh scene, which the caller owns.
std::unique_ptr<Platform::Scene> Load(const char* name) {
  Testing::RegisterSceneContent();
  Platform::Screen::SetSize(1080, 1920);
  return Platform::LoadSceneFile(std::string(REARGUARD_ASSETS_DIR) + "/scenes/" + name);
}

// The node must carry a UiBox; callers check for one or pick nodes that have a UI component.
UiRect RectOf(const Node& node) {
  return node.GetComponent<Platform::UiBox>()->CanvasRect();
}

bool Inside(const UiRect& inner, const UiRect& outer) {
  // Absorbs float rounding: an edge 0.005 outside still counts as inside, one 0.02 outside does
  // not.
  constexpr float kSlack = 0.01f;
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

// Gap between two rects along x when they share rows (negative: they overlap).
float GapX(const UiRect& a, const UiRect& b) {
  const bool rowsMeet = a.min.y < b.Max().y && b.min.y < a.Max().y;
  // Rects on different rows cannot collide sideways, so the result is large enough to pass any
  // minimum gap. Rects whose edges merely touch in y count as separate rows.
  if (!rowsMeet) return 1e9f;
  // With a from 0 to 100 and b from 108 to 140 this is max(-140, 8) = 8; with b starting at 90 it
  // is max(-140, -10) = -10, an overlap of 10.
  return std::max(a.min.x - b.Max().x, b.min.x - a.Max().x);
}

// Visits the node itself before its children and does not look at active flags, so hidden popups
// are measured too.
void Walk(const Node& node, const std::function<void(const Node&)>& visit) {
  visit(node);
  for (int i = 0; i < node.ChildCount(); ++i) Walk(*node.GetChild(i), visit);
}

void ExpectNumbersFitTheirFrames(const Platform::Scene& scene) {
  int buttons = 0, iconRows = 0;
  for (const auto& root : scene.Roots())
    Walk(*root, [&](const Node& node) {
      // Returning here skips only this node's checks; the outer walk still goes on to its
      // children.
      if (!node.GetComponent<Platform::UiBox>()) return;
      if (node.GetComponent<Platform::Button>()) {
        ++buttons;
        const UiRect frame = RectOf(node);
        // A second walk covers texts at any depth below the button.
        Walk(node, [&](const Node& inner) {
          if (!inner.GetComponent<Platform::Text>()) return;
          EXPECT_TRUE(Inside(RectOf(inner), frame))
              << inner.Name() << " of " << node.Name() << " reaches out of its button";
        });
      }
      // This applies to any node with an icon image, button or not, and compares the icon only
      // with texts that are direct children of the same node.
      const Node* icon = node.Find("Icon");
      if (!icon || !icon->GetComponent<Platform::Image>()) return;
      for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& label = *node.GetChild(i);
        if (!label.GetComponent<Platform::Text>()) continue;
        ++iconRows;
        EXPECT_GE(GapX(RectOf(label), RectOf(*icon)), 8.0f)
            << label.Name() << " of " << node.Name() << " would touch its icon";
      }
    });
  // The counts guard against a walk that finds nothing and so passes without measuring anything.
  EXPECT_GT(buttons, 3);
  EXPECT_GT(iconRows, 0);
}

TEST(SceneLayoutTest, HomeNumbersStayInsideTheirButtonsAndClearOfTheirIcons) {
  ExpectNumbersFitTheirFrames(*Load("home.json"));
}

TEST(SceneLayoutTest, GameNumbersStayInsideTheirButtonsAndClearOfTheirIcons) {
  ExpectNumbersFitTheirFrames(*Load("game.json"));
}

TEST(SceneLayoutTest, StatGateIconKeepsOffTheWidestPercentage) {
  const auto scene = Load("game.json");
  const Node* face = scene->Find("Templates/BuffStat");
  ASSERT_NE(face, nullptr);
  const Node& icon = *face->GetChild(0);
  const Node& value = *face->GetChild(1);
  const auto* label = value.GetComponent<Platform::TextLabel>();
  ASSERT_NE(label, nullptr);
  Platform::FontAtlas font;
  ASSERT_TRUE(font.Load(App::FontFile(REARGUARD_ASSETS_DIR)));
  std::vector<Platform::PlacedGlyph> glyphs;
  for (BuffType type : {BuffType::FireRate, BuffType::Damage, BuffType::Crit, BuffType::PeneRate}) {
    char digits[32];
    // to_chars writes no terminating zero, so the string is built from the range that ends at the
    // returned pointer.
    const auto end = std::to_chars(digits, digits + sizeof digits, Utils::GetBuffValue(type)).ptr;
    const std::string text = std::string(digits, end) + "%";
    SCOPED_TRACE(text);
    font.Layout(text, label->FontSize(), Platform::TextAlign::Center, Platform::TextAlign::Center,
                glyphs);
    ASSERT_FALSE(glyphs.empty());
    // The text is centred, so its glyphs spread to both sides of the label's origin and the left
    // edge is normally negative. It is the minimum over all glyphs, not just the first.
    float left = glyphs.front().min.x;
    for (const Platform::PlacedGlyph& g : glyphs) left = std::min(left, g.min.x);
    // The icon's right edge is its centre plus half its width: at x = -0.5 with scale 0.6 it would
    // be -0.2, and the text would have to start beyond -0.1.
    const float iconRight = icon.LocalPosition().x + 0.5f * icon.LocalScale().x;
    EXPECT_GT(value.LocalPosition().x + left, iconRight + 0.1f);
  }
}

}  // namespace
}  // namespace Ostrel::Kv
