#include "run/game_manager.h"

#include <cmath>

#include "combat/bullet.h"
#include "combat/projectile.h"
#include "combat/rocket.h"
#include "contracts/target_queries.h"
#include "foundation/game_session.h"
#include "foundation/pool_manager.h"
#include "foundation/run_state.h"
#include "foundation/timer_object.h"
#include "foundation/utils_random.h"
#include "foundation/vfx_object.h"
#include "horde/block_wall.h"
#include "horde/enemy_boss.h"
#include "horde/enemy_unit.h"
#include "horde/main_group.h"
#include "horde/obstacle_wall.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "platform/render/animation_clock.h"
#include "platform/render/camera.h"
#include "render/effect_prewarm.h"
#include "road/gate_effect.h"
#include "road/landing_mine.h"
#include "road/moving_box.h"
#include "road/static_box.h"
#include "road/utils_buffs.h"
#include "road/utils_mines.h"
#include "run/gate_sweep.h"
#include "run/list_sweep.h"
#include "run/road_event.h"
#include "run/run_hud.h"
#include "run/run_outcome.h"
#include "services/audio_manager.h"
#include "services/user_data.h"
#include "squad/user_group.h"
#include "squad/user_input.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv {

namespace {
constexpr int kFrameRate = 60;
// Starting room of the projectile and timed-object lists.
constexpr std::size_t kListRoom = 512;
// Tweens live at once in a busy run: every HP bar's trail, with the road's and the HUD's.
constexpr std::size_t kTweenRoom = 256;
// The squad is ready once the anchor is this far past the start wall.
constexpr float kStartWallMargin = 3.0f;
// Gates and the moving box of the opening stand here, whatever the anchor's start.
constexpr float kFirstGateZ = 20.0f;
constexpr float kSecondGateZ = 50.0f;
constexpr float kGateX = 5.5f;
// Obstacles and mines are laid this far ahead of the anchor.
constexpr float kHazardAhead = 15.0f;

constexpr float kShakeGap = 0.05f;
constexpr float kShakeDuration = 0.3f;
constexpr float kShakeStrength = 0.8f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;

// Clones the scene's pool of that template holds up front; 0 without such a pool.
std::size_t PoolAmount(const char* templateName) {
  const PoolMono* pool = PoolManager::FindPool(templateName);
  return pool ? static_cast<std::size_t>(std::max(0, pool->data.amount)) : 0;
}

Platform::Routine StopAfter(float timer, bool& hasStopped) {
  co_await Platform::Wait{timer};
  hasStopped = true;
}

// 1 at z = -12, 0 at the ready line. A start wall that puts the ready line at -12 itself leaves
// nothing to measure; the bar then stays full until the run is ready.
float LoadingProgress(float anchorZ, float readyZ) {
  constexpr float kFullZ = -12.0f;
  if (readyZ == kFullZ) return 1.0f;
  return (anchorZ - readyZ) / (kFullZ - readyZ);
}
}  // namespace

GameManager::GameManager() = default;

GameManager::GameManager(const GameManager& other)
    : Script(other),
      worldcam(other.worldcam),
      anchorTF(other.anchorTF),
      userGroupTF(other.userGroupTF),
      input(other.input),
      view(other.view),
      startWall(other.startWall) {}

GameManager::~GameManager() = default;

void GameManager::Describe(Platform::FieldList<GameManager>& f) {
  f.Required("worldcam", &GameManager::worldcam)
      .Required("anchorTF", &GameManager::anchorTF)
      .Required("userGroupTF", &GameManager::userGroupTF)
      .Field("input", &GameManager::input)
      .Required("view", &GameManager::view)
      .Required("startWall", &GameManager::startWall);
}

void GameManager::OnCreate() {
  Platform::Time::SetTargetFrameRate(kFrameRate);
  instance_ = this;
  RunServices::SetCurrent(this);
  GameSession& session = GameSession::Current();
  run_ = std::make_unique<RunState>(session.Part<HordeChoice>().size);
  session.SetRun(run_.get());
  UserData::Load();
  // Room for a busy run, so the sweeps' lists never grow mid-run.
  projectiles.reserve(kListRoom);
  timerObjects.reserve(kListRoom);
  Platform::Tweens::Reserve(kTweenRoom);
  PoolManager::Init();
  // The effect and projectile wrappers of a busy run, made up front: the effects cover every
  // clone of the scene's effect pools showing at once (224 today), the projectiles as many as
  // the scene pools nodes for. The overlay prewarms its own elements.
  PoolManager::Objects<VFXObject>().Prewarm(256);
  PoolManager::Objects<Bullet>().Prewarm(PoolAmount(PoolKey::BulletBasic));
  PoolManager::Objects<Rocket>().Prewarm(PoolAmount(PoolKey::RocketBasic));
  EnemyBoss::Prewarm(PoolAmount(PoolKey::EnemyBoss));
  PrewarmEffectPools();
  // A new scene: whatever road objects an earlier run left handed out belong to its dead scene.
  // Road objects, their lists and the soldier and zombie queries get room for as many as the
  // scene pools nodes for, so a run allocates none of them.
  const std::size_t gates = PoolAmount(PoolKey::StaticBox);
  const std::size_t boxes = PoolAmount(PoolKey::MovingBox);
  const std::size_t mines = PoolAmount(PoolKey::LandingMine);
  StaticBox::ReclaimAll(gates);
  MovingBox::ReclaimAll(boxes);
  LandingMine::ReclaimAll(mines);
  staticBoxes.reserve(gates);
  movingBoxes.reserve(boxes);
  landingMines.reserve(mines);
  Utils::ReserveUserQuery(PoolAmount(PoolKey::User));
  Utils::ReserveUnitQuery(PoolAmount(PoolKey::EnemyNormal) + PoolAmount(PoolKey::Enemy2D));
  Utils::PosXs();  // the mine lanes, made on first use otherwise
}

void GameManager::Start() {
  userGroup = std::make_unique<UserGroup>(userGroupTF, input, worldcam);
  if (view) view->BindSquad(*userGroup);
  mainGroup = std::make_unique<MainGroup>(worldcam, anchorTF);
  curEventZ = static_cast<int>(std::lrint(anchorTF->Position().z));
  AudioManager::ApplyVolume();
  CreateObjects(kFirstGateZ);
  CreateObjects(kSecondGateZ);
}

// The scene destroys its nodes after this; the plain objects holding them must not outlive it.
void GameManager::OnDestroy() {
  EndRun();
  if (instance_ == this) instance_ = nullptr;
  if (RunServices::Current() == this) RunServices::SetCurrent(nullptr);
  if (run_) GameSession::Current().SetRun(nullptr);
}

void GameManager::EndRun() {
  projectiles.clear();
  timerObjects.clear();
  staticBoxes.clear();
  movingBoxes.clear();
  landingMines.clear();
  mainGroup.reset();
  userGroup.reset();
}

void GameManager::SetSquad(std::unique_ptr<UserGroup> squad) {
  userGroup = std::move(squad);
}

void GameManager::SetHorde(std::unique_ptr<MainGroup> horde) {
  mainGroup = std::move(horde);
}

void GameManager::Update() {
  if (hasStopped) return;
  GenerateObjects();
  float dt = Platform::Time::DeltaTime();
  anchorZ = anchorTF->Position().z;
  if (!isReady) UpdateLoading();
  const int total = userGroup->Total();
  dt *= kSimulationSpeed;
  // One clock for every baked animation of the run (platform/render/animation_clock.h).
  Platform::AnimationTime::Advance(dt);
  mainGroup->Update(dt, total);
  userGroup->Update(dt);
  UpdateProjectiles(dt);
  UpdateTimerObjects(dt);
  UpdateStaticBoxes(dt);
  UpdateMovingBoxes(dt);
  UpdateLandingMines(dt);
  // Once decided, the HUD keeps the figures of the decision: the run ticks on until it freezes,
  // and the popup shows the decided ones.
  if (!hasDone) {
    view->ShowDistance(userGroup->MoveDist());
    view->ShowZbKill(mainGroup->TotalKill());
  }
  DecideResult();
}

void GameManager::UpdateLoading() {
  const float readyZ = startWall->PosZ() - kStartWallMargin;
  if (anchorZ < readyZ) {
    isReady = true;
    mainGroup->isReady = true;
    userGroup->isReady = true;
    view->ShowLoadingProgress(0.0f);
  } else {
    view->ShowLoadingProgress(LoadingProgress(anchorZ, readyZ));
  }
}

void GameManager::DecideResult() {
  switch (DecideRunOutcome(Mode, hasDone, userGroup->Total(), mainGroup->hasDone)) {
    case RunOutcome::Win: {
      hasDone = true;
      const int dist = static_cast<int>(std::lrint(userGroup->MoveDist()));
      view->ShowWin(dist, mainGroup->TotalKill());
      StopGame(kWinStopDelay);
      break;
    }
    case RunOutcome::Lose:
      hasDone = true;
      view->ShowLose(mainGroup->TotalKill());
      mainGroup->hasDone = true;  // the horde stops counting kills
      StopGame(kLoseStopDelay);
      break;
    case RunOutcome::Undecided:
      break;
  }
}

void GameManager::UpdateProjectiles(float dt) {
  SweepFromLast(
      projectiles, [](const Projectile& p) { return p.HasDone(); },
      [this, dt](Projectile& p) { p.Update(dt, *this); });
}

void GameManager::UpdateTimerObjects(float dt) {
  SweepFromLast(
      timerObjects, [](const TimerObject& t) { return t.HasDone(); },
      [dt](TimerObject& t) { t.Update(dt); });
}

void GameManager::UpdateStaticBoxes(float dt) {
  const float z = anchorZ;
  UserGroup& group = *userGroup;
  SweepGates(
      staticBoxes, dt, z, [&group](const StaticBox& box) { return box.Check(group); },
      [z](const StaticBox& box) { ApplyGateEffect(box.type, box.value, box.pos, z); });
}

void GameManager::UpdateMovingBoxes(float dt) {
  const float z = anchorZ;
  SweepFromLast(
      movingBoxes, [](const MovingBox& b) { return b.HasDestroy(); },
      [dt, z](MovingBox& b) { b.Update(dt, z); });
}

void GameManager::UpdateLandingMines(float dt) {
  SweepFromLast(
      landingMines, [](const LandingMine& m) { return m.HasDestroyed(); },
      [dt](LandingMine& m) { m.Update(dt); });
}

void GameManager::AddProjectile(Projectile* projectile) {
  projectiles.push_back(projectile);
}

void GameManager::AddTimerObject(TimerObject* obj) {
  timerObjects.push_back(obj);
}

void GameManager::AddVFX(std::string_view vfxName, const glm::vec3& pos) {
  if (const PoolMono* pool = PoolManager::FindPool(vfxName); pool && pool->AtCap())
    if (VFXObject* oldest = PoolManager::VFXShowing(pool->Oldest())) {
      oldest->Replay(vfxName, pos);  // it stays on the timer list
      return;
    }
  VFXObject* vfx = PoolManager::GetVFX();
  vfx->Setup(vfxName, pos);
  AddTimerObject(vfx);
}

void GameManager::Shake() {
  const float now = Platform::Time::SceneTime();
  if (lastShakeTime > now) return;
  lastShakeTime = now + kShakeGap;
  Platform::Node* cam = worldcam->GetNode();
  Platform::Tweens::Kill(cam, false);
  Platform::Tweens::ShakePosition(cam, kShakeDuration, kShakeStrength, kShakeVibrato,
                                  kShakeRandomness, true)
      .Then([cam] { cam->SetLocalPosition(glm::vec3(0.0f)); });
}

void GameManager::StopGame(float timer) {
  StartRoutine(StopAfter(timer, hasStopped));
}

ISoldier* GameManager::FindSoldier(const glm::vec3& pos) const {
  return userGroup->FindNearstUnit(pos);
}

ISoldier* GameManager::SoldierTouching(const glm::vec3& pos) const {
  return userGroup ? userGroup->FindUnit(pos) : nullptr;
}

ISeperation* GameManager::FirstHitInCell(const glm::vec3& pos, float reach) const {
  if (!mainGroup) return nullptr;
  const PackedCells& cells = mainGroup->cells;
  ISeperation* hit = nullptr;
  // The packed entries are read; only a member in reach is asked whether it still lives.
  mainGroup->ForEachEntry(pos, 0, [&](int entry) {
    if (hit) return;
    const auto k = static_cast<std::size_t>(entry);
    const glm::vec3 offset = glm::vec3(cells.x[k], cells.y[k], cells.z[k]) - pos;
    const float r = reach * cells.radius[k];
    if (glm::dot(offset, offset) >= r * r || !cells.owner[k]->IsAlive()) return;
    hit = cells.owner[k];
  });
  return hit;
}

void GameManager::CollectUnits(const glm::vec3& pos, int size,
                               std::vector<ISeperation*>& out) const {
  if (mainGroup) mainGroup->CollectUnits(pos, size, out);
}

void GameManager::CollectSoldiers(const glm::vec3& pos, float radius,
                                  std::vector<ISoldier*>& out) const {
  if (!userGroup) return;
  const float limit = radius * radius;
  for (UserUnit* user : userGroup->units) {
    glm::vec3 d = user->Pos() - pos;
    d.y = 0.0f;
    if (glm::dot(d, d) < limit) out.push_back(user);
  }
}

std::optional<glm::vec3> GameManager::SquadPos() const {
  if (!userGroup) return std::nullopt;
  return userGroup->Pos();
}

bool GameManager::SquadPhasesWalls() const {
  return userGroup && userGroup->HasWallPhasing();
}

IDamageReceiver* GameManager::FindTargetForUser(int seed) const {
  // Soldiers may run before the horde exists (the squad is built first).
  return mainGroup ? mainGroup->GetTarget(seed) : nullptr;
}

void GameManager::GenerateObjects() {
  if (!IsRoadEventDue(curEventZ, anchorZ)) return;
  Platform::RandomGenerator rng = Utils::GetRandom();
  const RoadEvent event = DrawRoadEvent(curEventZ, anchorZ, rng);
  curEventZ = event.nextEventZ;
  CreateObjects(event.pZ);
  if (event.movingBoxHp) AddMovingBox(glm::vec3(0.0f, 0.0f, event.pZ), *event.movingBoxHp);
  if (event.obstacleX) AddObstacleWall(glm::vec3(*event.obstacleX, 0.0f, anchorZ - kHazardAhead));
  if (event.landingMines) AddLandingMines(anchorZ - kHazardAhead);
}

void GameManager::CreateObjects(float pZ) {
  const auto [left, right] = Utils::GetGatePair(Utils::GetBuffs());
  AddStaticBoxPair(pZ, left.type, right.type, left.amount, right.amount);
}

void GameManager::AddStaticBoxPair(float z, BuffType leftType, BuffType rightType, int leftValue,
                                   int rightValue) {
  StaticBox* a = AddStaticBox(glm::vec3(kGateX, 0.0f, z), leftType, leftValue);
  StaticBox* b = AddStaticBox(glm::vec3(-kGateX, 0.0f, z), rightType, rightValue);
  a->linkedBox = Ref<StaticBox>(b);
  b->linkedBox = Ref<StaticBox>(a);
}

StaticBox* GameManager::AddStaticBox(const glm::vec3& pos, BuffType type, int value) {
  StaticBox* box = StaticBox::Create(pos, type, value);
  staticBoxes.push_back(box);
  return box;
}

void GameManager::AddMovingBox(const glm::vec3& pos, int hp) {
  movingBoxes.push_back(MovingBox::Create(pos, hp));
}

void GameManager::AddObstacleWall(const glm::vec3& pos) {
  Platform::Node* node = PoolManager::GetObject(PoolKey::ObstacleWall);
  ObstacleWall* wall = node->GetComponent<ObstacleWall>();
  wall->Init(pos, true);
  mainGroup->AddBlockWall(wall);
}

void GameManager::AddLandingMines(float posZ) {
  const std::vector<float>& xs = Utils::GetMiningPosXs();
  AddLandingMine(glm::vec3(xs[0], 0.0f, posZ));
  AddLandingMine(glm::vec3(xs[1], 0.0f, posZ));
}

void GameManager::AddLandingMine(const glm::vec3& pos) {
  landingMines.push_back(LandingMine::Create(pos));
}

}  // namespace Ostrel::Kv
