#include "app/run_report.h"

#include <algorithm>
#include <charconv>

#include "horde/main_group.h"
#include "run/game_manager.h"
#include "services/user_data.h"
#include "squad/user_group.h"

namespace Ostrel::Kv::App {
namespace {

void AppendFixed(std::string& out, double value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
  out.append(buf, ec == std::errc() ? end : buf);
}

void AppendKey(std::string& out, const char* key) {
  out += out.size() > 1 ? ",\"" : "\"";
  out += key;
  out += "\":";
}

}  // namespace

std::string FormatRunReport(const RunReport& r) {
  std::string out = "{";
  AppendKey(out, "mode");
  out += r.mode == GameMode::Endless ? "\"endless\"" : "\"normal\"";
  AppendKey(out, "result");
  out += "\"" + r.result + "\"";
  AppendKey(out, "frames");
  out += std::to_string(r.frames);
  AppendKey(out, "sim_seconds");
  AppendFixed(out, r.simSeconds);
  AppendKey(out, "distance");
  AppendFixed(out, r.distance);
  const std::pair<const char*, int> counts[] = {
      {"kills", r.kills},
      {"soldiers_end", r.soldiersEnd},
      {"soldiers_max", r.soldiersMax},
      {"bosses_spawned", r.bossesSpawned},
      {"bosses_killed", r.bossesKilled},
      {"items_used", r.itemsUsed},
  };
  for (const auto& [key, value] : counts) {
    AppendKey(out, key);
    out += std::to_string(value);
  }
  out += "}";
  return out;
}

// Wide enough for four counts at the int limit.
int64_t RunTracker::ItemTotal() {
  return int64_t{UserData::Grenade()} + UserData::HealthKit() + UserData::WallPhasing() +
         UserData::MineWalker();
}

void RunTracker::Observe() {
  const GameManager* gm = GameManager::Instance();
  if (!gm || !gm->Squad() || !gm->Horde()) return;
  const MainGroup& horde = *gm->Horde();
  if (!sawRun_) {
    sawRun_ = true;
    report_.mode = GameManager::Mode;
    lastBossIdx_ = horde.bossIdx;
    lastBossCount_ = horde.bossCount;
    lastItems_ = ItemTotal();
  }
  // A boss's arrival and its death each move the milestone on by one interval; the live count
  // rises with an arrival and falls with a death, so the two together tell them apart.
  const int events = (horde.bossIdx - lastBossIdx_) / Constant::BOSS_ETERVAL;
  const int delta = horde.bossCount - lastBossCount_;
  report_.bossesSpawned += (events + delta) / 2;
  report_.bossesKilled += (events - delta) / 2;
  lastBossIdx_ = horde.bossIdx;
  lastBossCount_ = horde.bossCount;

  const int64_t items = ItemTotal();
  report_.itemsUsed += static_cast<int>(std::max<int64_t>(0, lastItems_ - items));
  lastItems_ = items;

  report_.distance = gm->Squad()->MoveDist();
  report_.kills = horde.TotalKill();
  report_.soldiersEnd = gm->Squad()->Total();
  report_.soldiersMax = std::max(report_.soldiersMax, report_.soldiersEnd);
  if (gm->HasDone() && !decided_) {
    decided_ = true;
    // Normal runs are won only by the first boss's death; Endless runs always end as a win.
    const bool win = report_.mode == GameMode::Endless || report_.bossesKilled > 0;
    report_.result = win ? "win" : "lose";
  }
}

bool RunTracker::HasStopped() const {
  const GameManager* gm = GameManager::Instance();
  return decided_ && gm && gm->HasStopped();
}

RunReport RunTracker::Report(int64_t frames, double simSeconds) const {
  RunReport r = report_;
  r.frames = frames;
  r.simSeconds = simSeconds;
  return r;
}

}  // namespace Ostrel::Kv::App
