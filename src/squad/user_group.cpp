/*
 * Runs the squad as one moving grid. Each Update sweeps out the dead, advances glides, steers,
 * moves the group forward and counts down the timers. The order of the units list is the
 * formation: RearrangeUnits gives list index k the kth slot, and FindNearstUnit turns a position
 * back into an index. Gates and items come in through AddBuff and the use methods, which spawn,
 * kill, heal or start timers.
 */
#include "squad/user_group.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "combat/support_weapon.h"
#include "foundation/game_session.h"
#include "foundation/run_state.h"
#include "foundation/stress_knobs.h"
#include "horde/enemy_unit.h"
#include "platform/core/node.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "services/audio_manager.h"
#include "services/user_data.h"
#include "squad/user_input.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv {

namespace {

// Seconds from the latest death until the ranks close up; a further death starts the wait again.
constexpr float kRearrangeDelay = 1.5f;
// Kept squared so that FindUnit can compare it with a dot product, without a square root.
constexpr float kTouchRadiusSq = 0.8f * 0.8f;

// Clamp that tolerates an empty range (hi < 0) by answering 0.
int ClampIndex(long v, int hi) {
  return static_cast<int>(std::max(0L, std::min(v, static_cast<long>(hi))));
}

}  // namespace

UserGroup::UserGroup(Platform::Node* groupTF, UserInput* userInput, Platform::Camera* camera)
    : userGroupTF(groupTF),
      input(userInput),
      camTF(camera ? camera->GetNode()->Parent() : nullptr),
      worldCam(camera),
      supportWeapon(std::make_unique<SupportWeapon>()),
      width_(unitSpace),
      pos_(groupTF->Position()),
      statBuffs_(&buffEvents_) {
  if (input && input->GetNode()->ActiveInTree()) input->Init();
  currentEventSystem = Platform::EventSystem::Current();
  // Comes last because Spawn hands out the address of statBuffs_ and lays out the formation.
  Spawn(1);
}

UserGroup::~UserGroup() {
  for (UserUnit* unit : units) unit->Retire();
}

void UserGroup::Update(float dt) {
  wallPhasingTimer -= dt;
  mineWalkerTimer -= dt;

  SweepUnits(dt);

  // Goes backwards so that erasing an entry does not skip one. A finished glide is dropped on the
  // update after it ends.
  for (int i = static_cast<int>(rearrangedUnits.size()) - 1; i >= 0; --i) {
    if (rearrangedUnits[i].HasDone())
      rearrangedUnits.erase(rearrangedUnits.begin() + i);
    else
      rearrangedUnits[i].Update(dt);
  }

  Steer(dt);

  const float step = Constant::UNIT_SPEED * dt;
  // Distance counts only once isReady is set, while the group and the camera move forward
  // regardless.
  if (isReady) moveDist_ += step;
  pos_ += Constant::MOVE_DIR * step;
  userGroupTF->SetPosition(pos_);
  // The camera gets the forward step alone, so it does not follow the group sideways.
  if (camTF) camTF->SetPosition(camTF->Position() + Constant::MOVE_DIR * step);

  if (rearrangeTimer > 0.0f) {
    rearrangeTimer -= dt;
    if (rearrangeTimer <= 0.0f) RearrangeUnits();
  }

  statBuffs_.Update(dt);
}

void UserGroup::SweepUnits(float dt) {
  // Shared by the deaths of one sweep, so the search for a replacement resumes where the last one
  // stopped.
  int skip = 0;
  bool removed = false;
  for (int i = Total() - 1; i >= 0; --i) {
    UserUnit* unit = units[i];
    if (unit->IsAlive()) {
      if (isReady) unit->Update(dt);
      continue;
    }
    units.erase(units.begin() + i);
    // The dead soldier is already out of the list and cannot replace itself; its id must be read
    // before Destroy.
    HandOverSlot(unit->id, skip);
    unit->Destroy();
    AudioManager::PlayUserDead();
    removed = true;
  }
  if (!removed) return;
  // Puts the changed ids into effect. With ids 1 to 5, if 2 falls, soldier 5 becomes 2 and sorts
  // into second place, and the others keep their order.
  std::sort(units.begin(), units.end(),
            [](const UserUnit* a, const UserUnit* b) { return a->id < b->id; });
  rearrangeTimer = kRearrangeDelay;
}

// A soldier from the back of the list takes the fallen soldier's id, so after sorting it moves
// into the vacated slot (usually a front row, where the zombies bite) instead of everyone
// shuffling forward. Soldiers already on their way to a slot are passed over.
void UserGroup::HandOverSlot(int deadId, int& skip) {
  const int n = Total();
  if (skip >= n) return;
  for (int j = skip; j < n; ++j) {
    UserUnit* candidate = units[n - 1 - j];
    if (candidate->isTransitioning) continue;
    candidate->id = deadId;
    candidate->isTransitioning = true;
    skip = j + 1;
    return;
  }
  // Past the end, so later calls in this sweep return at once: the list only gets shorter.
  skip = n + 1;
}

// One finger off the controls is enough to steer. Without an event system, any touch counts.
bool UserGroup::HasSteeringTouch() const {
  const int count = Platform::Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    const int finger = Platform::Input::GetTouch(i).fingerId;
    if (!currentEventSystem || !currentEventSystem->IsFingerOverControl(finger)) return true;
  }
  return false;
}

void UserGroup::Steer(float dt) {
  if (!Platform::Input::GetMouseButton(0)) return;

  const float screenWidth = static_cast<float>(Platform::Screen::Width());
  // Maps the screen onto the road: the left edge gives minus half of ROAD_WIDTH, the middle 0 and
  // the right edge plus half.
  const float target =
      (Platform::Input::MousePosition().x / screenWidth - 0.5f) * Constant::ROAD_WIDTH;
  const float diff = target - pos_.x;
  const float s = diff > 0.0f ? 1.0f : (diff < 0.0f ? -1.0f : 0.0f);
  // Bigger squads slide more slowly: 1 soldier gives 14.8, 5 give 10, and from 10 on it stays at
  // 4.
  const float speed = std::clamp(16.0f - 1.2f * static_cast<float>(Total()), 4.0f, 15.0f);

  float x = pos_.x + s * speed * dt;
  // Multiplying by the direction makes one test serve both sides: a step beyond the target ends on
  // it, so the group does not jitter around the finger.
  if (s * (x - target) > 0.0f) x = target;
  // A formation wider than the road has no room to slide: it stays centred.
  const float h = std::max(0.0f, (Constant::ROAD_WIDTH - width_) / 2.0f);
  x = std::clamp(x, -h, h);

  // A slide that leaves the group where it is (the usual case once it has caught up with the
  // finger) needs neither the touch test nor a move.
  if (std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(pos_.x)) return;
  if (!HasSteeringTouch()) return;

  pos_.x = x;
  userGroupTF->SetPosition(pos_);
}

void UserGroup::RearrangeUnits() {
  // Unfinished glides are dropped; the new ones start from wherever the soldiers are now.
  rearrangedUnits.clear();
  rearrangeTimer = 0.0f;

  const int n = Total();
  // The grid is as near to square as whole rows allow: 5 soldiers give 3 columns and 2 rows, 7
  // give 3 by 3. An empty squad gives 0 by 0, and the loop below then never divides by gWidth.
  gWidth = n == 0 ? 0 : static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  gHeight = n == 0 ? 0 : (n + gWidth - 1) / gWidth;

  const float halfColumns = static_cast<float>(gWidth - 1) / 2.0f;
  const float halfRows = static_cast<float>(gHeight - 1) / 2.0f;
  for (int k = 0; k < n; ++k) {
    const int row = k / gWidth;
    const int column = k % gWidth;
    // Slots are centred on the group: 3 columns lie at -1, 0 and 1 times unitSpace. Row 0 has the
    // highest z, and a partly filled last row starts from column 0.
    const glm::vec3 slot((static_cast<float>(column) - halfColumns) * unitSpace, 0.0f,
                         (halfRows - static_cast<float>(row)) * unitSpace);
    rearrangedUnits.emplace_back(units[k], slot);
  }

  width_ = unitSpace * static_cast<float>(gWidth);
  height_ = unitSpace * static_cast<float>(gHeight);
}

// New soldiers start at the group's centre and glide out to their slots. The health factor is set
// from the new total: up to 4 soldiers give 1, and 24 give 1 + 20 * 0.02 = 1.4.
void UserGroup::Spawn(int amount) {
  // If the squad is already above the held size, the amount turns negative and the loop does
  // nothing.
  if (StressKnobs::heldSquad > 0) amount = std::min(amount, StressKnobs::heldSquad - Total());
  for (int a = 0; a < amount; ++a) {
    UserUnit* unit = UserUnit::Create(&statBuffs_);
    unit->SetLocalPos(glm::vec3(0.0f));
    units.push_back(unit);
  }
  RearrangeUnits();
  // Every zombie hit from now on counts this much more health.
  GameSession::Current().Run().bonusHp =
      1.0f + std::max(0.0f, static_cast<float>(Total() - 4) * 0.02f);
}

void UserGroup::Remove(int value) {
  if (StressKnobs::heldSquad > 0) return;
  const int total = Total();
  // Kills from the back of the formation and stops at the first soldier if value exceeds the
  // total. The list keeps its length here; SweepUnits takes out the dead.
  for (int i = total - 1; i >= total - value && i >= 0; --i) units[i]->GetKilled();
}

void UserGroup::AddBuff(BuffType type, int value) {
  switch (type) {
    case BuffType::Multifly:
      // Adds the difference: 5 soldiers times 3 spawn 10 more, making 15.
      Spawn(Total() * (value - 1));
      AudioManager::PlayBox();
      return;
    case BuffType::Plus:
      Spawn(value);
      AudioManager::PlayBox();
      return;
    case BuffType::Divide:
      // A divisor below 1 would divide by zero or kill everyone; such a gate changes nothing.
      if (value < 1) return;
      // Survivors are rounded down: 7 divided by 2 keeps 3 and removes 4. A divisor above the
      // total leaves none.
      Remove(Total() - Total() / value);
      return;
    case BuffType::Minus:
      Remove(value);
      return;
    default:
      // A type the stat buffs do not know ends here, without effects or sound.
      if (!statBuffs_.AddBuff(type)) return;
      for (UserUnit* unit : units) unit->AddStatBuffFx();
      AudioManager::PlayBox();
      return;
  }
}

void UserGroup::ThrowGrenade() {
  // With nobody left to throw, the run is already over: nothing is thrown and nothing spent.
  if (units.empty()) return;
  // The count is not tested here, so the caller must make sure that a grenade is left.
  UserData::SetGrenade(UserData::Grenade() - 1);
  supportWeapon->Shoot(units.front()->GetShootPos(), -Constant::MOVE_DIR);
}

bool UserGroup::CanUseHealthKit() const {
  return std::any_of(units.begin(), units.end(),
                     [](const UserUnit* unit) { return !unit->IsMaxHeath(); });
}

void UserGroup::UseHealthKit() {
  UserData::SetHealthKit(UserData::HealthKit() - 1);
  for (UserUnit* unit : units) unit->RestoreHp();
}

void UserGroup::PhaseWall() {
  // Set, not added: using the item again while it runs restarts the full time.
  wallPhasingTimer = static_cast<float>(Constant::WALL_PHASING_TIME);
  UserData::SetWallPhasing(UserData::WallPhasing() - 1);
}

void UserGroup::WalkMine() {
  mineWalkerTimer = static_cast<float>(Constant::MINE_WALKER_TIME);
  UserData::SetMineWalker(UserData::MineWalker() - 1);
}

// Works out a column and a row from the grid of RearrangeUnits, without measuring the distance to
// any soldier. Positions outside the grid clamp to its edge, and an index beyond a partly filled
// last row gives the last soldier.
UserUnit* UserGroup::FindNearstUnit(const glm::vec3& pos) const {
  if (units.empty()) return nullptr;
  if (units.size() == 1) return units.front();
  const int column =
      ClampIndex(std::lrint((pos.x - pos_.x + width_ / 2.0f) / unitSpace), gWidth - 1);
  const int row =
      ClampIndex(std::lrint((height_ / 2.0f - (pos.z - pos_.z)) / unitSpace), gHeight - 1);
  return units[ClampIndex(column + static_cast<long>(gWidth) * row, Total() - 1)];
}

// Returns the first soldier in list order within 0.8 units of the position, which need not be the
// closest, or null if there is none.
UserUnit* UserGroup::FindUnit(const glm::vec3& pos) const {
  for (UserUnit* unit : units) {
    const glm::vec3 d = unit->Pos() - pos;
    if (glm::dot(d, d) < kTouchRadiusSq) return unit;
  }
  return nullptr;
}

}  // namespace Ostrel::Kv
