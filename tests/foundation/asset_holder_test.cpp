/*
 * Checks the lookups of AssetHolder: colour and icon by BuffType, alpha by curve. The first three
 * tests fill a holder's public fields by hand. The last one reads the same fields from scene JSON
 * and follows Instance, which is set when the scene is activated and null again once the scene is
 * destroyed.
 */
#include "foundation/asset_holder.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/game_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"

namespace Ostrel::Kv {
namespace {

const Platform::Color kGood{0.0f, 1.0f, 0.0f, 1.0f};
const Platform::Color kBad{1.0f, 0.0f, 0.0f, 1.0f};

TEST(AssetHolderTest, BadColourOnlyForDivideAndMinus) {
  AssetHolder holder;
  holder.goodBuffColor = kGood;
  holder.badBuffColor = kBad;
  for (int t = 0; t <= static_cast<int>(BuffType::Mine); ++t) {
    const auto type = static_cast<BuffType>(t);
    const bool bad = type == BuffType::Divide || type == BuffType::Minus;
    EXPECT_EQ(holder.GetBuffColor(type), bad ? kBad : kGood) << "type " << t;
  }
}

TEST(AssetHolderTest, StatIconsIndexedFromFireRate) {
  const Platform::Sprite icons[4];
  AssetHolder holder;
  holder.buffStatIcons = {&icons[0], &icons[1], &icons[2], &icons[3]};
  for (int t = 0; t <= static_cast<int>(BuffType::Mine); ++t) {
    // Ordinals 4 to 7 are FireRate to PeneRate, so the icon index is the ordinal less 4: PeneRate
    // reads icon 3, while Turret, 8, has none.
    const bool stat = t >= 4 && t <= 7;
    EXPECT_EQ(holder.GetBuffStatIcon(static_cast<BuffType>(t)), stat ? &icons[t - 4] : nullptr)
        << "type " << t;
  }
  // Indices 0 and 1 remain. Damage is ordinal 5 and still finds icon 1; Crit is ordinal 6 and
  // would need index 2.
  holder.buffStatIcons.resize(2);  // a short list: types past its end have no icon
  EXPECT_EQ(holder.GetBuffStatIcon(BuffType::Damage), &icons[1]);
  EXPECT_EQ(holder.GetBuffStatIcon(BuffType::Crit), nullptr);
}

TEST(AssetHolderTest, AlphaLookupsReadTheirOwnCurves) {
  AssetHolder holder;
  holder.worldUIFadeCurve = Platform::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  holder.worldUIContinuingCurve = Platform::AnimationCurve::Constant(0.25f);
  EXPECT_FLOAT_EQ(holder.GetHpLostAlpha(0.75f), 0.25f);
  // At 0.75 both curves give 0.25, so only the lookups at 0, 1 against 0.25, show that each one
  // reads its own curve.
  EXPECT_FLOAT_EQ(holder.GetHpLostAlpha(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(holder.GetHpNumberAlpha(0.0f), 0.25f);
}

TEST(AssetHolderTest, LoadedFromTheSceneAndReachableWhileItLives) {
  RegisterGameTypes();
  // The JSON refers to the sprite by name, so it is registered before the scene is loaded.
  const Platform::Sprite* crit =
      Platform::Sprites::Register({"AssetHolderTestCrit", 1, 1, {255, 255, 255, 255}});
  {
    std::unique_ptr<Platform::Scene> scene = Platform::LoadSceneJson(R"({"nodes": [
      {"name": "Assets", "components": [{"type": "AssetHolder",
        "enemyDeadFloatCurve": [[0, 0, 0, 0], [1, 1, 0, 0]],
        "rocketMovementCurve": [[0, 0, 0, 0]],
        "goodBuffColor": [0, 0.5, 1, 1], "badBuffColor": "#FF0000",
        "worldUIFadeCurve": [[0, 1, 0, 0]], "worldUIContinuingCurve": [[0, 1, 0, 0]],
        "buffStatIcons": [null, null, "AssetHolderTestCrit", null]}]}
    ]})",
                                                                     "scenes/assets.json");
    EXPECT_EQ(AssetHolder::Instance(), nullptr);  // set on OnCreate, not on load
    scene->Activate();
    const AssetHolder* holder = AssetHolder::Instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetBuffStatIcon(BuffType::Crit), crit);
    // A hex colour without an alpha part loads as opaque.
    EXPECT_EQ(holder->GetBuffColor(BuffType::Minus), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(holder->GetBuffColor(BuffType::Plus), (Platform::Color{0.0f, 0.5f, 1.0f, 1.0f}));
  }
  EXPECT_EQ(AssetHolder::Instance(), nullptr);
}

}  // namespace
}  // namespace Ostrel::Kv
