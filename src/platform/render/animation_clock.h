// The clock baked vertex animations play on. The game advances one shared time; an animated
// renderer stores only where its clip stood at time 0 and how fast it runs, and the world batch
// works out "_DT" from them when it collects instances, so no object writes its clock per frame.
#pragma once

namespace Ostrel::Platform {

struct AnimationClock {
  bool running = false;
  double origin = 0.0;  // the clip time at shared time 0
  float rate = 1.0f;    // clip seconds per shared second

  float At(double now) const { return static_cast<float>(origin + rate * now); }
  // A clock that reads `phase` now and runs at `rate` from here on.
  static AnimationClock Starting(float phase, float rate, double now) {
    return {true, phase - rate * now, rate};
  }
};

namespace AnimationTime {
double Now();
void Advance(float dt);
}  // namespace AnimationTime

}  // namespace Ostrel::Platform
