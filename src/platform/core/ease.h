// Easing curves for tweens: maps the linear progress of a play (0..1) to the eased progress,
// using tweeny's Penner equations. Both ends are exact (0 -> 0, 1 -> 1) for every ease, so a
// finished play lands on its end value even for eases whose formula only approaches it.
#pragma once

#include <cstdint>

namespace Ostrel::Platform {

enum class Ease : uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  OutBounce,
  InExpo,
  OutExpo
};

// Progress outside [0, 1] is clamped first; back and elastic eases may overshoot in between.
float EaseProgress(Ease ease, float progress);

}  // namespace Ostrel::Platform
