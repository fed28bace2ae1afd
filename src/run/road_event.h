// One road event as drawn when the anchor passes the event point: where its gate pair goes,
// where the next event point lies, and what else comes with it (a moving box between the gates,
// and once the run is under way an obstacle wall or a pair of mines ahead of the squad).
// Drawing is kept apart from placing so the draws and their order can be checked on their own.
#pragma once

#include <optional>

#include "platform/core/random.h"

namespace Ostrel::Kv {

struct RoadEvent {
  // Gate pair z, 86 to 90 units on the horde side of the event point.
  float pZ = 0.0f;
  // The next event point, 40 to 44 units further along the travel side.
  int nextEventZ = 0;
  // Hit points of the moving box in the middle lane; none in 3 of 5 events.
  std::optional<int> movingBoxHp;
  // Lane of the obstacle wall (x = -2 or 10); only past z = -60.
  std::optional<float> obstacleX;
  // Two mines 15 units ahead of the anchor; only past z = -60 and never with a wall.
  bool landingMines = false;
};

// The anchor has passed the event point.
inline bool IsRoadEventDue(int curEventZ, float anchorZ) {
  return anchorZ < static_cast<float>(curEventZ);
}

// Draws an event from rng in this order: the spacing, the box, then the wall or the mines.
RoadEvent DrawRoadEvent(int curEventZ, float anchorZ, Platform::RandomGenerator& rng);

}  // namespace Ostrel::Kv
