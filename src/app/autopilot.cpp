#include "app/autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/steer_row.h"
#include "horde/main_group.h"
#include "horde/obstacle_wall.h"
#include "platform/core/node.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_button.h"
#include "road/landing_mine.h"
#include "road/moving_box.h"
#include "road/static_box.h"
#include "run/game_manager.h"
#include "screens/main_view.h"
#include "services/user_data.h"
#include "squad/user_group.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv::App {
namespace {

// A soldier dies within 0.8 of a wall point or a box's hit box; keep a little more.
constexpr float kContactClearance = 1.2f;
// Mines light within 1.5 but blast within 5, and the horde behind sets off what the squad
// passes: keep every soldier (0.75 inside the formation's edge) out of the blast.
constexpr float kMineClearance = 4.5f;
// How far ahead of the front row walls and mines matter (about 3 s of the squad's advance).
constexpr float kHazardAhead = 13.0f;
// Hazards this close ahead are beside the squad by the time it has moved across.
constexpr float kBarrierAhead = 3.0f;
// Boxes come from behind, 2 units per second faster than the squad.
constexpr float kBoxBehind = 8.0f;
// A hazard this close is about to touch: time to spend a charm.
constexpr float kCharmDistance = 4.0f;
// Frames between the press and release of a tap, and after a tap before the next.
constexpr int64_t kTapGap = 20;
constexpr int64_t kGrenadeGap = 150;
constexpr int64_t kHealGap = 180;
// The horde is "close" when this many zombies are near and the nearest is within reach.
constexpr int kGrenadeNearCount = 12;
constexpr float kGrenadeReach = 6.0f;
constexpr float kFreeEdge = 0.01f;

struct Squad {
  float x = 0.0f;
  float z = 0.0f;
  float halfWidth = 0.0f;
  float halfHeight = 0.0f;
  float limit = 0.0f;  // the centre stays within [-limit, limit]
  int total = 0;
};

Squad ReadSquad(const UserGroup& group) {
  Squad s;
  s.x = group.Pos().x;
  s.z = group.Pos().z;
  s.halfWidth = group.Width() * 0.5f;
  s.halfHeight = group.Height() * 0.5f;
  s.limit = std::max(0.0f, (Constant::ROAD_WIDTH - group.Width()) * 0.5f);
  s.total = group.Total();
  return s;
}

bool InWindow(float z, float lo, float hi) {
  return z >= lo && z <= hi;
}

// Squad size after crossing a head-count gate.
int SizeAfter(BuffType type, int value, int n) {
  switch (type) {
    case BuffType::Multifly:
      return n * value;
    case BuffType::Plus:
      return n + value;
    case BuffType::Divide:
      return value < 1 ? n : n / value;
    case BuffType::Minus:
      return std::max(0, n - value);
    default:
      return n;
  }
}

}  // namespace

float GateWorth(BuffType type, int value, int squadSize) {
  const float n = static_cast<float>(squadSize);
  switch (type) {
    case BuffType::Multifly:
    case BuffType::Plus:
    case BuffType::Divide:
    case BuffType::Minus: {
      const int after = SizeAfter(type, value, squadSize);
      // Losing the whole squad ends the run: worse than any other loss.
      if (after == 0) return -1000.0f;
      return static_cast<float>(after) - n;
    }
    case BuffType::FireRate:
    case BuffType::Damage:
    case BuffType::Crit:
    case BuffType::PeneRate:
      // A stat buff strengthens every soldier for a while.
      return 0.5f + 0.15f * n;
    case BuffType::Turret:
    case BuffType::Spike:
      return 3.0f;
    case BuffType::Wall:
      return 2.0f;
    case BuffType::Mine:
      // The mines land ahead of the squad as well as in the horde's way.
      return 0.5f;
  }
  return 0.0f;
}

std::optional<float> NearestFreeX(float desired, float limit, std::span<const Span> blocked,
                                  float from) {
  const auto inside = [](const Span& s, float x) { return x > s.lo && x < s.hi; };
  const auto isFree = [&](float x) {
    if (x < -limit || x > limit) return false;
    return std::none_of(blocked.begin(), blocked.end(), [&](const Span& s) {
      if (inside(s, x)) return true;
      // A barrier beside the squad cannot be crossed; one it already stands in can be left.
      return s.barrier && !inside(s, from) && std::max(from, x) > s.lo && std::min(from, x) < s.hi;
    });
  };
  std::optional<float> best;
  const auto consider = [&](float x) {
    x = std::clamp(x, -limit, limit);
    if (!isFree(x)) return;
    if (!best || std::fabs(x - desired) < std::fabs(*best - desired)) best = x;
  };
  consider(desired);
  for (const Span& s : blocked) {
    consider(s.lo - kFreeEdge);
    consider(s.hi + kFreeEdge);
  }
  return best;
}

Autopilot::Autopilot() {
  blocked_.reserve(64);
}

void Autopilot::Reset() {
  if (steerDown_) Platform::Input::FingerUp(kSteerFinger, {0.0f, steerY_});
  if (tapDown_) Platform::Input::FingerUp(kTapFinger, {tapX_, tapY_});
  run_ = nullptr;
  nextTapStep_ = nextGrenadeStep_ = nextHealStep_ = step_;
  steerDown_ = tapDown_ = rowChosen_ = false;
}

void Autopilot::Step() {
  ++step_;
  if (tapDown_) {
    Platform::Input::FingerUp(kTapFinger, {tapX_, tapY_});
    tapDown_ = false;
  }
  GameManager* gm = GameManager::Instance();
  if (gm != run_) {
    Reset();
    run_ = gm;
  }
  if (!gm || !gm->Squad() || !gm->Horde() || gm->HasStopped()) return;
  if (!rowChosen_ && gm->IsReady()) {
    steerY_ = FreeSteerRow().value_or(0.5f * static_cast<float>(Platform::Screen::Height()));
    rowChosen_ = true;
  }
  Steer(*gm);
  if (gm->IsReady() && !gm->HasDone()) UseItems(*gm);
}

void Autopilot::MoveSteerFinger(float x) {
  const float w = static_cast<float>(Platform::Screen::Width());
  const glm::vec2 at{(x / Constant::ROAD_WIDTH + 0.5f) * w,
                     rowChosen_ ? steerY_ : 0.5f * static_cast<float>(Platform::Screen::Height())};
  if (steerDown_) {
    Platform::Input::FingerMove(kSteerFinger, at);
  } else {
    Platform::Input::FingerDown(kSteerFinger, at);
    steerDown_ = true;
  }
}

float Autopilot::DesiredX(GameManager& gm) const {
  const Squad s = ReadSquad(*gm.Squad());
  const StaticBox* best = nullptr;
  float bestZ = 0.0f;
  for (const StaticBox* gate : gm.StaticBoxes()) {
    if (gate->IsHidden() || gate->pos.z + gate->height < s.z - s.halfHeight) continue;
    if (!best || gate->pos.z < bestZ) {
      best = gate;
      bestZ = gate->pos.z;
    }
  }
  if (!best) return s.x;
  const StaticBox* other = best->linkedBox.Get();
  if (other && !other->IsHidden() &&
      GateWorth(other->type, other->value, s.total) > GateWorth(best->type, best->value, s.total))
    best = other;
  return best->pos.x;
}

void Autopilot::CollectHazards(GameManager& gm, bool walls, bool mines, bool boxes) {
  const Squad s = ReadSquad(*gm.Squad());
  const float front = s.z - s.halfHeight;
  const float back = s.z + s.halfHeight;
  const auto block = [&](float x, float clearance, float z) {
    const bool barrier = z >= front - kBarrierAhead && z <= back + clearance;
    blocked_.push_back({x - s.halfWidth - clearance, x + s.halfWidth + clearance, barrier});
  };
  blocked_.clear();
  if (walls) {
    for (const BlockWall* wall : gm.Horde()->tempWalls) {
      if (!wall->IsAlive() || !dynamic_cast<const ObstacleWall*>(wall)) continue;
      for (const Wall::Unit* point : wall->units) {
        const glm::vec3 p = point->SPos();
        if (InWindow(p.z, front - kHazardAhead, back + kContactClearance))
          block(p.x, kContactClearance, p.z);
      }
    }
  }
  if (mines) {
    for (const LandingMine* mine : gm.LandingMines()) {
      if (mine->HasDestroyed() ||
          !InWindow(mine->pos.z, front - kHazardAhead, back + kMineClearance))
        continue;
      block(mine->pos.x, kMineClearance, mine->pos.z);
    }
  }
  if (boxes) {
    for (const MovingBox* box : gm.MovingBoxes()) {
      if (box->HasDestroy() || !InWindow(box->pos.z, front - 2.0f, back + kBoxBehind)) continue;
      for (const MovingBox::HitBox* hit : box->hitBoxes)
        block(hit->SPos().x, kContactClearance, hit->SPos().z);
    }
  }
}

bool Autopilot::WallsImminent(GameManager& gm) const {
  const Squad s = ReadSquad(*gm.Squad());
  for (const BlockWall* wall : gm.Horde()->tempWalls) {
    if (!wall->IsAlive() || !dynamic_cast<const ObstacleWall*>(wall)) continue;
    for (const Wall::Unit* point : wall->units) {
      const glm::vec3 p = point->SPos();
      if (InWindow(p.z, s.z - s.halfHeight - kCharmDistance, s.z + s.halfHeight) &&
          std::fabs(p.x - s.x) < s.halfWidth + kContactClearance)
        return true;
    }
  }
  return false;
}

bool Autopilot::MinesImminent(GameManager& gm) const {
  const Squad s = ReadSquad(*gm.Squad());
  for (const LandingMine* mine : gm.LandingMines()) {
    if (mine->HasDestroyed()) continue;
    if (InWindow(mine->pos.z, s.z - s.halfHeight - kCharmDistance, s.z + s.halfHeight + 2.0f) &&
        std::fabs(mine->pos.x - s.x) < s.halfWidth + kMineClearance)
      return true;
  }
  return false;
}

void Autopilot::Steer(GameManager& gm) {
  UserGroup& group = *gm.Squad();
  const Squad s = ReadSquad(group);
  const float desired = DesiredX(gm);
  const bool walls = !group.HasWallPhasing();
  const bool mines = !group.HasMineWalker();
  // Every hazard first; then give up the least deadly ones until some x is free.
  CollectHazards(gm, walls, mines, true);
  std::optional<float> x = NearestFreeX(desired, s.limit, blocked_, s.x);
  if (!x && gm.IsReady() && !gm.HasDone()) {
    if (walls && UserData::WallPhasing() > 0 && WallsImminent(gm)) Tap(gm, Item::WallPhasing);
    if (mines && UserData::MineWalker() > 0 && MinesImminent(gm)) Tap(gm, Item::MineWalker);
  }
  if (!x) {
    CollectHazards(gm, walls, mines, false);
    x = NearestFreeX(desired, s.limit, blocked_, s.x);
  }
  if (!x) {
    CollectHazards(gm, walls, false, false);
    x = NearestFreeX(desired, s.limit, blocked_, s.x);
  }
  MoveSteerFinger(x.value_or(desired));
}

void Autopilot::UseItems(GameManager& gm) {
  const UserGroup& group = *gm.Squad();
  const MainGroup& horde = *gm.Horde();
  const Squad s = ReadSquad(group);
  if (UserData::Grenade() > 0 && step_ >= nextGrenadeStep_ &&
      horde.enemyNearCount >= kGrenadeNearCount &&
      horde.enemyMinZ < s.z + s.halfHeight + kGrenadeReach) {
    Tap(gm, Item::Grenade);
    nextGrenadeStep_ = step_ + kGrenadeGap;
    return;
  }
  if (UserData::HealthKit() > 0 && step_ >= nextHealStep_ && group.CanUseHealthKit()) {
    int hurt = 0;
    for (const UserUnit* unit : group.units)
      if (static_cast<float>(unit->Hp()) <= 0.5f * unit->maxHp) ++hurt;
    if (hurt >= std::max(1, s.total / 4)) {
      Tap(gm, Item::HealthKit);
      nextHealStep_ = step_ + kHealGap;
    }
  }
}

void Autopilot::Tap(GameManager& gm, Item item) {
  const auto* view = dynamic_cast<const MainView*>(gm.view);
  if (tapDown_ || step_ < nextTapStep_ || !view) return;
  const Platform::Button* button = nullptr;
  switch (item) {
    case Item::Grenade:
      button = view->grenadeBtn;
      break;
    case Item::HealthKit:
      button = view->healthBtn;
      break;
    case Item::WallPhasing:
      button = view->wallPhasingBtn;
      break;
    case Item::MineWalker:
      button = view->mineWalkerBtn;
      break;
  }
  if (!button || !button->GetNode()->ActiveInTree()) return;
  const glm::vec2 at = Platform::EventSystem::ScreenCenterOf(button->GetNode());
  tapX_ = at.x;
  tapY_ = at.y;
  Platform::Input::FingerDown(kTapFinger, at);
  tapDown_ = true;
  nextTapStep_ = step_ + kTapGap;
}

}  // namespace Ostrel::Kv::App
