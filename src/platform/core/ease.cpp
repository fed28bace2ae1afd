/*
 * Turns linear progress into eased progress: EaseProgress settles both ends itself, then picks the
 * tweeny formula for the ease and evaluates it through Run.
 */
#include "platform/core/ease.h"

#include <tweeny/easing.h>

namespace Ostrel::Platform {
namespace {

// A template because tweeny's easings are objects of different types. Running from 0 to 1 makes
// the result the eased progress itself: InQuad at 0.5 gives 0.25, OutQuad 0.75.
template <class E>
float Run(const E& easing, float p) {
  return easing.run(p, 0.0f, 1.0f);
}

}  // namespace

float EaseProgress(Ease ease, float p) {
  if (!(p > 0.0f)) return 0.0f;  // also catches NaN
  // Answered before any formula runs, since an exponential ease only comes close to 1 by its own
  // equation.
  if (p >= 1.0f) return 1.0f;
  using tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      return Run(easing::linear, p);
    case Ease::InQuad:
      return Run(easing::quadraticIn, p);
    case Ease::OutQuad:
      return Run(easing::quadraticOut, p);
    case Ease::InOutQuad:
      return Run(easing::quadraticInOut, p);
    case Ease::InCubic:
      return Run(easing::cubicIn, p);
    case Ease::OutCubic:
      return Run(easing::cubicOut, p);
    case Ease::InOutCubic:
      return Run(easing::cubicInOut, p);
    case Ease::InSine:
      return Run(easing::sinusoidalIn, p);
    case Ease::OutSine:
      return Run(easing::sinusoidalOut, p);
    case Ease::InOutSine:
      return Run(easing::sinusoidalInOut, p);
    case Ease::InBack:
      return Run(easing::backIn, p);
    case Ease::OutBack:
      return Run(easing::backOut, p);
    case Ease::InOutBack:
      return Run(easing::backInOut, p);
    case Ease::InElastic:
      return Run(easing::elasticIn, p);
    case Ease::OutElastic:
      return Run(easing::elasticOut, p);
    case Ease::OutBounce:
      return Run(easing::bounceOut, p);
    case Ease::InExpo:
      return Run(easing::exponentialIn, p);
    case Ease::OutExpo:
      return Run(easing::exponentialOut, p);
  }
  // Reached only by a value that matches no case; it then plays linearly.
  return p;
}

}  // namespace Ostrel::Platform
