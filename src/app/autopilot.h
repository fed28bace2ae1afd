// A simulated player: it plays a run only through what fingers on the screen can do. One finger
// stays down on an empty row of the screen and slides sideways to steer the squad; a second
// finger taps the HUD's item buttons. It reads the run's state to decide and never changes it.
//
// Steering aims for the better gate of the next pair, then moves to the free x nearest to that
// aim, where "free" keeps the formation off obstacle walls, mines and moving boxes. When nothing
// is free it uses a charm (wall phasing, mine walker) if one is left. Grenades go out when the
// horde closes in; a health kit when many soldiers are hurt.
//
// Call Step() once per frame before Input::BeginFrame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "foundation/constant.h"

namespace Ostrel::Platform {
class Button;
}

namespace Ostrel::Kv {
class GameManager;
}

namespace Ostrel::Kv::App {

// What a gate is worth to a squad of squadSize soldiers, in soldiers: head-count gates by the
// size they lead to, stat buffs and summons by a fixed estimate of their help.
float GateWorth(BuffType type, int value, int squadSize);

// Squad-centre xs to keep away from (open interval: the ends themselves are free). A barrier is
// a hazard so close that the squad cannot slide past it either.
struct Span {
  float lo = 0.0f;
  float hi = 0.0f;
  bool barrier = false;
};

// The x in [-limit, limit] nearest to desired that lies in no span and is reached from `from`
// without crossing a barrier; none when there is no such x.
std::optional<float> NearestFreeX(float desired, float limit, std::span<const Span> blocked,
                                  float from);

class Autopilot {
 public:
  // Finger ids of their own, apart from the mouse's finger 0.
  static constexpr int kSteerFinger = 7;
  static constexpr int kTapFinger = 8;

  Autopilot();
  // Feeds this frame's finger events from the state the previous frame left.
  void Step();
  // Lifts the fingers and forgets the run; for a newly loaded scene.
  void Reset();

 private:
  enum class Item { Grenade, HealthKit, WallPhasing, MineWalker };

  void Steer(GameManager& gm);
  float DesiredX(GameManager& gm) const;
  void CollectHazards(GameManager& gm, bool walls, bool mines, bool boxes);
  bool WallsImminent(GameManager& gm) const;
  bool MinesImminent(GameManager& gm) const;
  void UseItems(GameManager& gm);
  void Tap(GameManager& gm, Item item);
  void MoveSteerFinger(float x);

  std::vector<Span> blocked_;  // reused every frame
  GameManager* run_ = nullptr;
  int64_t step_ = 0;
  int64_t nextTapStep_ = 0;
  int64_t nextGrenadeStep_ = 0;
  int64_t nextHealStep_ = 0;
  bool steerDown_ = false;
  bool tapDown_ = false;
  bool rowChosen_ = false;
  float steerY_ = 0.0f;
  float tapX_ = 0.0f;
  float tapY_ = 0.0f;
};

}  // namespace Ostrel::Kv::App
