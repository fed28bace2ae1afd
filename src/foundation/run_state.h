// What lives for one game scene and is shared across subsystems: the zombies' hit-point bonus
// set by the squad's size, the horde's refill size, and scratch lists reused within a tick. The
// run controller owns the live one (GameSession::Run finds it), so a new scene starts clean.
#pragma once

#include <vector>

namespace Ostrel::Platform {
class Renderer;
}  // namespace Ostrel::Platform

namespace Ostrel::Kv {

class IDamageReceiver;

// The horde size the session chose (the command line's --horde); every run starts with it.
struct HordeChoice {
  static constexpr int kTotalEnemy = 500;
  int size = kTotalEnemy;
};

class RunState {
 public:
  RunState() = default;
  explicit RunState(int hordeSize) : hordeSize(hordeSize) {}

  // Multiplies every zombie's hit points at spawn; grows with the squad.
  float bonusHp = 1.0f;
  int hordeSize = HordeChoice{}.size;

  // Receivers a spike has hit in the current pass.
  std::vector<IDamageReceiver*> spikeTargets;
  // The renderers under a node being set up (a boss, a skinned body).
  std::vector<Platform::Renderer*> renderers;
};

}  // namespace Ostrel::Kv
