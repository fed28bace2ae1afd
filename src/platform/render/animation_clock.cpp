/*
 * Keeps the shared animation time, a double so small steps still register late.
 */
#include "platform/render/animation_clock.h"

namespace Ostrel::Platform::AnimationTime {
namespace {
double now = 0.0;
}  // namespace

double Now() {
  return now;
}

void Advance(float dt) {
  now += dt;
}

}  // namespace Ostrel::Platform::AnimationTime
