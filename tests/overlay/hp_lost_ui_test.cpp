/*
 * Checks the floating number shown for lost or gained health: its text, size and colour, its drift
 * along z, its fading and its reuse. Each test spawns numbers through WorldUI::AddHpLost and
 * inspects them in the overlay's list, advancing frames where time matters.
 */
#include "overlay/hp_lost_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "overlay/overlay_scene.h"

namespace Ostrel::Kv {
namespace {

using HpLostUITest = OverlayScene;

TEST_F(HpLostUITest, TextSignRoundingAndSize) {
  struct Case {
    float value;
    bool positive;
    float scale;
    const char* text;
    float fontSize;
  };
  // Halves round to the even neighbour, so 12.5 shows 12 and 13.5 shows 14. The sign comes from
  // the flag, so 0.4 still reads -0. Size is 27 times the scale: 27 * 1.25 = 33.75.
  const Case cases[] = {
      {12.5f, false, 1.0f, "-12", 27.0f},
      {13.5f, true, 1.25f, "+14", 33.75f},
      {0.4f, false, 2.0f, "-0", 54.0f},
      {7.0f, true, 0.5f, "+7", 13.5f},
  };
  for (const Case& c : cases) {
    WorldUI::AddHpLost({}, c.value, {0.2f, 0.4f, 0.6f, 1.0f}, c.scale, c.positive);
    auto* number = overlay->numbers.back();
    EXPECT_EQ(number->hpTxt->GetText(), c.text);
    EXPECT_FLOAT_EQ(number->FontSize(), c.fontSize);
    EXPECT_FLOAT_EQ(number->hpTxt->FontSize(), c.fontSize) << "drawn at its exact size";
    EXPECT_EQ(number->hpTxt->GetColor(), (Platform::Color{0.2f, 0.4f, 0.6f, 1.0f}));
  }
}

TEST_F(HpLostUITest, PlacedFromThePositionBeforeItsDriftThenFadesByTheCurve) {
  WorldUI::AddHpLost({0.0f, 1.0f, 10.0f}, 5.0f, {});
  auto* number = overlay->numbers[0];
  EXPECT_GE(number->speed, 0.8f);
  EXPECT_LE(number->speed, 1.2f);
  // Taken from the spawn point, because the frame places the number first and only then moves it
  // along z.
  const glm::vec2 before = overlay->GetPosInUI({0.0f, 1.0f, 10.0f});
  Frame(0.25f);
  EXPECT_NEAR(glm::distance(Placed(number), before), 0.0f, 1e-3f);
  EXPECT_NEAR(number->Pos().z, 10.0f + 0.25f * number->speed, 1e-5f);
  EXPECT_EQ(number->Pos().x, 0.0f);
  // Linear fade curve 1 -> 0: alpha is one minus the elapsed fraction.
  const float elapsed = 1.0f - number->timer / number->maxTime;
  EXPECT_NEAR(number->hpTxt->Alpha(), 1.0f - elapsed, 1e-5f);
}

TEST_F(HpLostUITest, EachInstanceKeepsItsOwnDriftSpeed) {
  WorldUI::AddHpLost({}, 1.0f, {});
  auto* number = overlay->numbers[0];
  const float speed = number->speed;
  // Two seconds outlast the number's life, so the next call gets the same object back.
  Run(2.0f);
  WorldUI::AddHpLost({}, 1.0f, {});
  ASSERT_EQ(overlay->numbers[0], number);  // recycled
  EXPECT_EQ(number->speed, speed);
}

}  // namespace
}  // namespace Ostrel::Kv
