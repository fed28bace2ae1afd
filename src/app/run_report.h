// The one-line summary of a headless run: what the runner saw of the run controller, the squad
// and the horde, frame by frame, printed as a JSON object with a fixed key order and fixed
// number formats, so that equal seeds give byte-identical lines.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/constant.h"

namespace Ostrel::Kv::App {

struct RunReport {
  GameMode mode = GameMode::Normal;
  std::string result = "running";  // "win", "lose" or "running" (cut off before the decision)
  int64_t frames = 0;
  double simSeconds = 0.0;
  float distance = 0.0f;
  int kills = 0;
  int soldiersEnd = 0;
  int soldiersMax = 0;
  int bossesSpawned = 0;
  int bossesKilled = 0;
  int itemsUsed = 0;
};

// {"mode":"normal","result":"win","frames":..,"sim_seconds":12.50,"distance":50.00,...}
std::string FormatRunReport(const RunReport& report);

// Watches the run of the current game scene from outside; call Observe after every tick.
// Counters the game does not keep are read off its state changes: bosses from the horde's boss
// milestone and live-boss count, items from the drop of the saved item counts.
class RunTracker {
 public:
  void Observe();
  // A run controller with its squad and horde was seen.
  bool SawRun() const { return sawRun_; }
  // The run was decided and its simulation has frozen.
  bool HasStopped() const;
  RunReport Report(int64_t frames, double simSeconds) const;

 private:
  static int64_t ItemTotal();

  RunReport report_;
  bool sawRun_ = false;
  bool decided_ = false;
  int lastBossIdx_ = 0;
  int lastBossCount_ = 0;
  int64_t lastItems_ = 0;
};

}  // namespace Ostrel::Kv::App
