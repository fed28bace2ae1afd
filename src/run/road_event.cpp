#include "run/road_event.h"

namespace Ostrel::Kv {

namespace {
// Obstacles and mines wait until the anchor has passed this z.
constexpr float kHazardStartZ = -60.0f;
}  // namespace

RoadEvent DrawRoadEvent(int curEventZ, float anchorZ, Platform::RandomGenerator& rng) {
  RoadEvent event;
  const int r = rng.Next(5);
  event.pZ = static_cast<float>(curEventZ - r + 90);
  event.nextEventZ = curEventZ - r - 40;
  if (rng.Next(5) <= 1) event.movingBoxHp = rng.Next(30) + 5;
  if (!(anchorZ < kHazardStartZ)) return event;
  if (rng.Next(3) == 0) {
    event.obstacleX = rng.Next(0, 2) == 0 ? -2.0f : 10.0f;
  } else if (rng.Next(3) == 1) {
    event.landingMines = true;
  }
  return event;
}

}  // namespace Ostrel::Kv
