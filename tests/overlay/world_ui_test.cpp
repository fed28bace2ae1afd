/*
 * Exercises health bars and floating numbers through the static WorldUI calls, then looks at the
 * live overlay's lists and at the object pools. A bar belongs to a unit, so another call for that
 * unit refreshes it, while a number stands alone at a world point. Elements age as frames run; an
 * expired one leaves its list, has its node switched off and waits in the pool for a later call.
 * The times given to Run and Frame are therefore chosen against those lifetimes.
 */
#include "overlay/world_ui.h"

#include <gtest/gtest.h>

#include "overlay/hp_bar_ui.h"
#include "overlay/hp_lost_ui.h"
#include "overlay/overlay_scene.h"
#include "overlay/utils_canvas.h"

namespace Ostrel::Kv {
namespace {

using WorldUITest = OverlayScene;

TEST_F(WorldUITest, WorldPointsMapToCanvasCoordinatesAroundTheCentre) {
  EXPECT_EQ(overlay->GetSize(), glm::vec2(1080.0f, 1920.0f));
  const glm::vec2 centre = overlay->GetPosInUI({0.0f, 0.0f, 10.0f});
  EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
  // The canvas origin is its centre, so the viewport corners land at half of 1080 by 1920 on
  // either side. The differing z values, one of them negative, have no effect.
  EXPECT_EQ(Utils::ViewportPosToCanvasPos(overlay->canvasRT, {0.0f, 0.0f, 5.0f}),
            glm::vec2(-540.0f, -960.0f));
  EXPECT_EQ(Utils::ViewportPosToCanvasPos(overlay->canvasRT, {1.0f, 1.0f, -5.0f}),
            glm::vec2(540.0f, 960.0f));
  // Right of the view is right on the canvas.
  EXPECT_GT(overlay->GetPosInUI({2.0f, 1.0f, 10.0f}).x, 0.0f);
  EXPECT_GT(overlay->GetPosInUI({2.0f, 1.0f, 10.0f}).y, 0.0f);
}

TEST_F(WorldUITest, InsideTestIsStrictAfterShrinkingByTheOffset) {
  struct Case {
    glm::vec2 pos;
    float offset;
    bool inside;
  };
  // An offset of 10 shrinks the half size from 540 by 960 to 530 by 950. A point exactly on that
  // edge is outside, so x = 530 fails while 529.5 passes, and the same holds for y at -950 and
  // 949.5.
  const Case cases[] = {
      {{0.0f, 0.0f}, 0.0f, true},       {{530.0f, 0.0f}, 10.0f, false},
      {{529.5f, 0.0f}, 10.0f, true},    {{0.0f, -950.0f}, 10.0f, false},
      {{-529.5f, 949.5f}, 10.0f, true}, {{540.0f, 0.0f}, 0.0f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(overlay->IsInSide(c.pos, c.offset), c.inside) << c.pos.x << ", " << c.pos.y;
}

TEST_F(WorldUITest, ARefreshReusesTheBarJumpsItsValuesAndRestartsItsLifetime) {
  Platform::Node* unit = scene.CreateNode("Unit");
  unit->SetPosition({1.0f, 0.0f, 10.0f});
  WorldUI::AddHpBar(unit, 50.0f, 1.0f, {0.0f, 2.0f, 0.0f});
  ASSERT_EQ(overlay->bars.size(), 1u);
  auto* bar = overlay->bars[0];
  EXPECT_EQ(bar->rectNode->Parent(), overlay->hpBarRoot);
  EXPECT_EQ(bar->valueTxt->GetText(), "50");
  // Uses up half of the bar's two seconds, so the later checks would fail if a refresh did not
  // restart the lifetime.
  Run(1.0f);

  WorldUI::AddHpBar(unit, 22.5f, 0.45f, {0.0f, 2.0f, 0.0f});
  ASSERT_EQ(overlay->bars.size(), 1u);
  EXPECT_EQ(overlay->bars[0], bar);
  EXPECT_EQ(bar->valueTxt->GetText(), "22");  // half to even
  EXPECT_FLOAT_EQ(bar->hpRect->LocalScale().x, 0.45f);
  EXPECT_FLOAT_EQ(bar->extraRect->LocalScale().x, 1.0f);  // trails behind
  Run(0.25f);
  const float trailing = bar->extraRect->LocalScale().x;
  EXPECT_GT(trailing, 0.45f);
  EXPECT_LT(trailing, 1.0f);

  // A third hit mid-trail restarts the trail from where it is.
  WorldUI::AddHpBar(unit, 10.0f, 0.2f, {0.0f, 2.0f, 0.0f});
  // A frame of zero length updates the bar without moving the trail on, which exposes the value it
  // restarts from.
  Frame(0.0f);
  EXPECT_NEAR(bar->extraRect->LocalScale().x, trailing, 1e-5f);
  Run(0.5f);
  EXPECT_NEAR(bar->extraRect->LocalScale().x, 0.2f, 1e-5f);

  // Placed above the unit, and gone 2 s after the last call.
  const glm::vec2 expected = overlay->GetPosInUI(unit->Position() + glm::vec3(0.0f, 2.0f, 0.0f));
  EXPECT_NEAR(glm::distance(Placed(bar), expected), 0.0f, 1e-3f);
  // 0.5 + 1.4 = 1.9 s since the last call, just short of the two seconds; the further 0.15 s makes
  // 2.05 and crosses it.
  Run(1.4f);
  EXPECT_EQ(overlay->bars.size(), 1u);
  Run(0.15f);
  EXPECT_TRUE(overlay->bars.empty());
  // An expired bar has to leave both containers, or a later call for this unit could find a bar
  // that is already back in the pool.
  EXPECT_TRUE(overlay->healthBars.empty());
  EXPECT_FALSE(bar->rectNode->ActiveFlag());
  EXPECT_EQ(PoolManager::Objects<HPBarUI>().InactiveCount(), 1u);
}

TEST_F(WorldUITest, PercentagesAreClamped) {
  const std::pair<float, float> cases[] = {{1.3f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}};
  for (auto [percent, shown] : cases) {
    // A fresh unit for each case gets a bar of its own, which is why the newest entry is the one
    // to check.
    Platform::Node* unit = scene.CreateNode("Unit");
    WorldUI::AddHpBar(unit, 10.0f, percent, {});
    auto* bar = overlay->bars.back();
    EXPECT_FLOAT_EQ(bar->hpRect->LocalScale().x, shown) << percent;
  }
}

TEST_F(WorldUITest, ALastingBarStaysUntilRemovedAndRemovingWithoutABarDoesNothing) {
  Platform::Node* unit = scene.CreateNode("Unit");
  Platform::Node* other = scene.CreateNode("Other");
  // The final false makes this bar lasting; the other unit's bar takes the default and expires
  // during the ten seconds below.
  WorldUI::AddHpBar(unit, 10.0f, 0.1f, {}, false);
  WorldUI::AddHpBar(other, 10.0f, 0.1f, {});
  WorldUI::RemoveHPBar(scene.CreateNode("NoBar"));
  EXPECT_EQ(overlay->bars.size(), 2u);
  Run(10.0f, 0.25f);
  ASSERT_EQ(overlay->bars.size(), 1u);
  auto* bar = overlay->bars[0];
  EXPECT_EQ(bar->TargetNode(), unit);

  WorldUI::RemoveHPBar(unit);
  EXPECT_TRUE(overlay->bars.empty());
  EXPECT_TRUE(overlay->healthBars.empty());
  EXPECT_FALSE(bar->rectNode->ActiveFlag());
  // Both bars wait in the pool; the next one is recycled, not made.
  EXPECT_EQ(PoolManager::Objects<HPBarUI>().InactiveCount(), 2u);
  WorldUI::AddHpBar(other, 5.0f, 0.5f, {});
  EXPECT_EQ(PoolManager::Objects<HPBarUI>().InactiveCount(), 1u);
}

TEST_F(WorldUITest, FloatingNumbersAreSpawnedUnderTheirRootAndExpireBackToThePool) {
  WorldUI::AddHpLost({0.0f, 1.0f, 10.0f}, 12.5f, {1.0f, 0.0f, 0.0f, 1.0f});
  ASSERT_EQ(overlay->numbers.size(), 1u);
  auto* number = overlay->numbers[0];
  EXPECT_EQ(number->rectNode->Parent(), overlay->hpLostRoot);
  EXPECT_TRUE(number->rectNode->ActiveFlag());
  EXPECT_GE(number->maxTime, 1.2f - 1e-5f);
  EXPECT_LE(number->maxTime, 1.8f + 1e-5f);
  // Just beyond the longest life of 1.8 s, so the number is gone whatever lifetime it drew.
  Run(1.85f);
  EXPECT_TRUE(overlay->numbers.empty());
  EXPECT_FALSE(number->rectNode->ActiveFlag());
  EXPECT_EQ(PoolManager::Objects<HpLostUI>().InactiveCount(), 1u);
}

TEST_F(WorldUITest, ACappedPoolShowsItsOldestNumberAfreshInsteadOfGrowing) {
  // Held by reference, so that the changes to capped here and further down reach the pool itself.
  PoolObject& numbers = PoolManager::Instance()->PoolNamed("HPLost").data;
  numbers.capped = true;
  numbers.amount = 2;
  WorldUI::AddHpLost({0.0f, 1.0f, 10.0f}, 1.0f, {});
  auto* oldest = overlay->numbers[0];
  WorldUI::AddHpLost({1.0f, 1.0f, 10.0f}, 2.0f, {});
  // With two allowed, the third call takes over the first number: it moves to the back of the list
  // and shows at the new point, and the active count stays at two.
  WorldUI::AddHpLost({2.0f, 1.0f, 10.0f}, 3.0f, {});
  ASSERT_EQ(overlay->numbers.size(), 2u);
  EXPECT_EQ(PoolManager::Objects<HpLostUI>().ActiveCount(), 2u);
  EXPECT_EQ(overlay->numbers.back(), oldest);
  EXPECT_EQ(oldest->Pos(), glm::vec3(2.0f, 1.0f, 10.0f));
  EXPECT_TRUE(oldest->rectNode->ActiveFlag());
  // Uncapped, the same burst grows the pool.
  numbers.capped = false;
  WorldUI::AddHpLost({3.0f, 1.0f, 10.0f}, 4.0f, {});
  EXPECT_EQ(overlay->numbers.size(), 3u);
}

TEST_F(WorldUITest, WhilePausedElementsAreReplacedButDoNotAge) {
  Platform::Node* unit = scene.CreateNode("Unit");
  unit->SetPosition({0.0f, 0.0f, 10.0f});
  WorldUI::AddHpBar(unit, 10.0f, 1.0f, {});
  WorldUI::AddHpLost({0.0f, 0.0f, 10.0f}, 3.0f, {});
  Platform::Time::SetTimeScale(0.0f);
  Frame(0.1f);
  // Read after a frame at time scale zero, so the comparison below covers paused frames only.
  const float barTimer = overlay->bars[0]->timer;
  const glm::vec3 numberPos = overlay->numbers[0]->Pos();
  // Moving the unit during the pause shows that placement still follows it while the timers stand
  // still.
  unit->SetPosition({3.0f, 0.0f, 10.0f});
  Run(5.0f);
  EXPECT_EQ(overlay->bars.size(), 1u);
  EXPECT_EQ(overlay->numbers.size(), 1u);
  EXPECT_EQ(overlay->bars[0]->timer, barTimer);
  EXPECT_EQ(overlay->numbers[0]->Pos(), numberPos);
  EXPECT_NEAR(glm::distance(Placed(overlay->bars[0]), overlay->GetPosInUI(unit->Position())), 0.0f,
              1e-3f);
  // The time scale is static state, so it is put back rather than left at zero.
  Platform::Time::SetTimeScale(1.0f);
}

TEST_F(WorldUITest, WithoutALiveOverlayNothingIsShown) {
  Platform::Node* unit = scene.CreateNode("Unit");
  scene.Destroy(overlay->GetNode());
  // The destruction must be carried out before the calls below, so that they run with no overlay
  // instance.
  scene.FlushDestroyed();
  ASSERT_EQ(WorldUI::Instance(), nullptr);
  WorldUI::AddHpBar(unit, 10.0f, 1.0f, {});
  WorldUI::AddHpLost({}, 10.0f, {});
  WorldUI::RemoveHPBar(unit);
  EXPECT_TRUE(PoolManager::Objects<HPBarUI>().ActiveCount() == 0);
  EXPECT_TRUE(PoolManager::Objects<HpLostUI>().ActiveCount() == 0);
}

}  // namespace
}  // namespace Ostrel::Kv
