#include "horde/main_group.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include "contracts/run_services.h"
#include "foundation/pool_manager.h"
#include "foundation/stress_knobs.h"
#include "foundation/utils_random.h"
#include "horde/block_wall.h"
#include "horde/enemy_boss.h"
#include "horde/enemy_normal.h"
#include "horde/fake_group.h"
#include "horde/permanent_wall.h"
#include "horde/wall.h"
#include "platform/core/ask_memory.h"
#include "platform/core/child_mover.h"
#include "platform/core/fail.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"

namespace Ostrel::Kv {

namespace {

// A horde without a run (a tool or a test drives it alone) plays the normal mode.
GameMode ModeOfRun() {
  const RunServices* run = RunServices::Current();
  return run ? run->RunMode() : GameMode::Normal;
}

Platform::Node* TakeNode(const char* poolKey) {
  Platform::Node* node = PoolManager::GetObject(poolKey);
  if (!node)
    Platform::Fail(std::logic_error(std::string("MainGroup: the scene has no pool \"") + poolKey +
                                    "\"; add its template to the PoolManager's poolObjects"));
  return node;
}

}  // namespace

MainGroup::MainGroup(Platform::Camera* worldcam, Platform::Node* anchorTF)
    : worldcam(worldcam), anchorTF(anchorTF) {
  roadWidth = Constant::ROAD_WIDTH;
  // Room for the whole horde plus the walls and boxes in its way, so the grid's rebuilds and
  // the lists do not allocate while the run goes on.
  const auto members = static_cast<std::size_t>(totalEnemy) + kOtherMembers;
  enemies.reserve(members);
  units.reserve(2 * members);
  cells.Reserve(members);
  visits_.reserve(members);
  bosses_.reserve(1);  // one boss at a time
  SpawnInitialHorde();
  RegisterSceneWalls();
  CreateAreas(nullptr);
  fakeGroup = std::make_unique<FakeGroup>();
}

MainGroup::~MainGroup() {
  for (EnemyUnit* unit : enemies) unit->Retire();
}

void MainGroup::SpawnInitialHorde() {
  for (int r = 0; static_cast<int>(enemies.size()) < totalEnemy; ++r) {
    for (int c = 2; roadWidth - 1.0f > static_cast<float>(c); ++c) {
      if (static_cast<int>(enemies.size()) >= totalEnemy) return;
      const float u1 = Utils::Random(-1.0f, 1.0f);
      const float u2 = Utils::Random(-1.0f, 1.0f);
      CreateNormal(glm::vec3((static_cast<float>(c) - roadWidth * 0.5f) + 0.5f * u1, 0.0f,
                             static_cast<float>(r) + 0.5f * u2));
    }
  }
}

void MainGroup::RegisterSceneWalls() {
  Platform::Scene* scene = Platform::CurrentScene();
  if (!scene) return;
  std::vector<Wall*> walls;
  scene->FindObjectsOfType(walls);
  for (Wall* wall : walls) {
    wall->Init(&flock);
    for (Wall::Unit* point : wall->units) units.push_back(point);
    if (auto* perm = dynamic_cast<PermanentWall*>(wall)) {
      permWalls.push_back(perm);
    } else if (auto* block = dynamic_cast<BlockWall*>(wall)) {
      block->Init(block->GetNode()->Position(), false);
      tempWalls.push_back(block);
    }
  }
}

void MainGroup::AddBlockWall(BlockWall* wall) {
  wall->Wall::Init(&flock);
  for (Wall::Unit* point : wall->units) units.push_back(point);
  tempWalls.push_back(wall);
}

float MainGroup::BaseSpeed(int userCount, int enemyNearCount) {
  float base = 0.6f + 0.04f * static_cast<float>(std::min(userCount - 1, 5));
  if (enemyNearCount <= 9) base += 0.2f;
  return base;
}

float MainGroup::SpeedBonus(float base, float sPosZ, float anchorZ) {
  return base + std::clamp((std::abs(sPosZ - anchorZ) - 6.0f) * 0.05f, 0.0f, 0.75f);
}

void MainGroup::Update(float dt, int userCount) {
  const glm::vec3 p = anchorTF->Position();
  limitMax = p.z + kLimitAhead;
  anchorZ = p.z;
  areaOffset = glm::vec3((1.0f - roadWidth) * 0.5f, 0.0f, p.z - 2.0f);

  const float base = BaseSpeed(userCount, enemyNearCount);
  firstEnemy = nullptr;
  lastEnemy = nullptr;
  enemyNearCount = 0;
  SweepEnemies(dt, base);
  Refill();

  const float d = anchorZ - enemyMinZ;
  const float wavePosZ = enemyMaxZ - (d > -1.0f ? 3.0f * d + 2.0f : 0.0f);
  fakeGroup->Update(dt, wavePosZ);

  UpdateWalls(dt);
  RebuildAreas();

  if (totalKill_ > bossIdx && bossCount == 0) {
    bossIdx += Constant::BOSS_ETERVAL;
    CreateBoss();
  }
}

void MainGroup::SweepEnemies(float dt, float base) {
  const float strayX = (roadWidth - 0.5f) * 0.5f;
  float minZ = std::numeric_limits<float>::max();
  float maxZ = -std::numeric_limits<float>::max();
  RefreshEntries();
  // The zombies' nodes share the pool's holder node, whose chain is looked at once here.
  const Platform::ChildMover nodes(enemies.empty() ? nullptr : enemies.back()->transform->Parent());
  // The dead leave the list in one pass after the sweep, not one shift of the tail each.
  bool anyDead = false;
  const auto step = [&](int i) __attribute__((always_inline)) {
    EnemyUnit* unit = enemies[i];
    const bool isBoss = unit->IsBoss();
    if (!unit->IsAlive()) {
      CountDeath(unit);
      enemies[static_cast<std::size_t>(i)] = nullptr;
      anyDead = true;
      unit->Destroy();
      return;
    }
    // An ordinary zombie (every one but a boss) is updated without a virtual call, inline.
    const float speedBonus = SpeedBonus(base, unit->SPos().z, anchorZ);
    if (isBoss) {
      unit->Update(dt, anchorZ, speedBonus, nodes);
    } else {
      static_cast<EnemyNormal*>(unit)->Update(dt, anchorZ, speedBonus, nodes);
    }
    // The zombies after this one see where it went.
    if (const int slot = cells.SlotOf(*unit); slot >= 0) cells.Write(slot, *unit);
    if (std::abs(unit->Pos().x) > strayX) {
      unit->Kill();
      return;
    }
    const float z = unit->SPos().z;
    if (!isReady && z < anchorZ + kLoadingKillDist) {
      unit->Kill();
      return;
    }
    if (z < anchorZ + kNearDist) ++enemyNearCount;
    if (!isBoss && z < minZ) {
      firstEnemy = unit;
      minZ = z;
    }
    if (z > maxZ && !isBoss && z < limitMax) {
      lastEnemy = unit;
      maxZ = z;
    }
    // Engaging an engaged zombie changes nothing, so the call is spared.
    if (z < anchorZ + kEngageDist && !unit->isAniming) unit->Anim();
  };
  const int last = static_cast<int>(enemies.size()) - 1;
  if (enemies.size() <= kCachedZombies) {
    for (int i = last; i >= 0; --i) step(i);
  } else {
    // A large horde's zombies and nodes lie beyond the caches: each batch's nodes are asked for
    // while the batch before it is stepped, and its zombies, which lead to the nodes, a batch
    // earlier still, so the memory serves them side by side.
    FetchAhead(last);
    for (int top = last; top >= 0; top -= kBatch) {
      const int stop = std::max(top - kBatch, -1);
      FetchAhead(stop);
      for (int i = top; i > stop; --i) step(i);
    }
  }
  if (anyDead) std::erase(enemies, nullptr);
  if (lastEnemy) enemyMaxZ = maxZ;
  if (firstEnemy) enemyMinZ = minZ;
}

void MainGroup::FetchAhead(int stop) const {
  // The nodes through zombies asked for a batch ago (a step reads what a frame reads of a
  // node), and the zombies after them (a boss is smaller: asking past an object's end is
  // harmless).
  const int next = std::max(stop - kBatch, -1);
  for (int i = stop; i > next; --i)
    enemies[static_cast<std::size_t>(i)]->transform->AskForFrameReads();
  for (int i = next, after = std::max(next - kBatch, -1); i > after; --i)
    Platform::Memory::AskFor(enemies[static_cast<std::size_t>(i)], sizeof(EnemyNormal));
}

void MainGroup::CountDeath(EnemyUnit* unit) {
  if (isReady && !hasDone) ++totalKill_;
  if (!unit->IsBoss()) return;
  std::erase(bosses_, unit);
  bossIdx += Constant::BOSS_ETERVAL;
  --bossCount;
  if (ModeOfRun() == GameMode::Normal) hasDone = true;
}

void MainGroup::Refill() {
  if (StressKnobs::holdHorde) {
    while (static_cast<int>(enemies.size()) < totalEnemy) CreateNormal(fakeGroup->GetPos());
    return;
  }
  if (!lastEnemy) return;
  for (int k = 0; k < kRefillPerFrame && static_cast<int>(enemies.size()) < totalEnemy; ++k)
    CreateNormal(fakeGroup->GetPos());
}

void MainGroup::UpdateWalls(float dt) {
  for (int i = static_cast<int>(tempWalls.size()) - 1; i >= 0; --i) {
    BlockWall* wall = tempWalls[i];
    if (wall->IsAlive()) {
      wall->MUpdate(dt, enemyMinZ);
    } else {
      tempWalls.erase(tempWalls.begin() + i);
      wall->Destroy();
    }
  }
  for (PermanentWall* wall : permWalls)
    if (wall->PosZ() > anchorZ + kWallShiftBehind) wall->Shift(kWallShift);
}

const EnemyUnit* MainGroup::LiveBoss() const {
  for (const EnemyUnit* boss : bosses_)
    if (boss->IsAlive()) return boss;
  return nullptr;
}

EnemyUnit* MainGroup::GetTarget(int seed) const {
  if (enemyMinZ > anchorZ + kTargetDist) return nullptr;
  return (seed & 1) == 0 ? firstEnemy : lastEnemy;
}

// ---- grid ----

void MainGroup::CreateAreas(Platform::Node* /*startTF*/) {
  areaWidthCount = static_cast<int>(std::ceil(roadWidth * 0.5f));
  areaHeightCount = static_cast<int>(std::nearbyint(roadHeight * 0.5f));
  areas.clear();
  areas.reserve(static_cast<std::size_t>(areaWidthCount) * areaHeightCount);
  cells.Clear(static_cast<std::size_t>(areaWidthCount) * areaHeightCount, areaWidthCount);
  for (int h = 0; h < areaHeightCount; ++h)
    for (int w = 0; w < areaWidthCount; ++w)
      areas.emplace_back(glm::vec3(Area::Size * w, 0.0f, Area::Size * h), w, h);
}

Area* MainGroup::GetArea(int x, int y) {
  if (x < 0 || y < 0 || x >= areaWidthCount || y >= areaHeightCount) return nullptr;
  return &areas[static_cast<std::size_t>(x + y * areaWidthCount)];
}

Area* MainGroup::GetArea(const glm::vec3& pos) {
  const int cell = CellOf(pos);
  return cell < 0 ? nullptr : &areas[static_cast<std::size_t>(cell)];
}

void MainGroup::CollectUnits(const glm::vec3& pos, int size, std::vector<ISeperation*>& out) {
  ForEachEntry(pos, size, [&](int k) { out.push_back(cells.owner[static_cast<std::size_t>(k)]); });
}

void MainGroup::RebuildAreas() {
  // Counting sort: note each member's cell while visiting the registry from its end, then count
  // and lay the cells out one after another, each with its members in the order they were met.
  cells.Begin(areas.size(), areaWidthCount);
  const std::uint64_t generation = cells.Generation();
  // Locals, so that the stores into members and entries need not reload them.
  const float originX = areaOffset.x;
  const float originZ = areaOffset.z;
  const int width = areaWidthCount;
  const int height = areaHeightCount;
  Area* const area = areas.data();
  visits_.resize(units.size());
  PackedCells::Entry* visited = visits_.data();
  // The live move up to the registry's tail in their order as they are visited, so the dead
  // leave it in one move of the rest.
  auto kept = units.end();
  const auto visit = [&](auto& member, bool isZombie) {
    if (!member.IsAlive()) return;
    *--kept = &member;
    // Read a coordinate at a time: a zombie's are then plain loads.
    const int w = CellIndex(member.SPos().x, originX);
    const int h = CellIndex(member.SPos().z, originZ);
    if (w < 0 || h < 0 || w >= width || h >= height) {
      member.SetArea(nullptr);
      return;
    }
    const int cell = w + h * width;
    member.SetArea(area + cell);
    if (member.gridGeneration == generation) return;
    member.gridGeneration = generation;
    *visited++ = {&member, cell, isZombie};
  };
  // The zombies stand in the registry in the order of the zombie list, which names their kind:
  // walking both from the end, a member that is the next zombie is read without virtual calls,
  // and the sweep keeps its entry current.
  const auto firstZombie = enemies.begin();
  auto zombie = enemies.end();
  const auto first = units.begin();
  for (auto it = units.end(); it != first;) {
    ISeperation* member = *--it;
    if (zombie != firstZombie && member == *(zombie - 1)) {
      visit(**--zombie, true);
    } else {
      visit(*member, false);
    }
  }
  visits_.resize(static_cast<std::size_t>(visited - visits_.data()));
  units.erase(first, kept);
  cells.Lay<EnemyUnit>(visits_);
}

void MainGroup::RefreshEntries() {
  for (const int slot : cells.unkept)
    cells.Write(slot, *cells.owner[static_cast<std::size_t>(slot)]);
}

// ---- spawning ----

void MainGroup::CreateNormal(const glm::vec3& pos) {
  Platform::Node* node = TakeNode(PoolKey::EnemyNormal);
  const int bonus =
      ModeOfRun() == GameMode::Normal ? 0 : (bossIdx / Constant::BOSS_ETERVAL) * 3 - 3;
  ApplyEnemy(EnemyNormal::Create(node, &flock, static_cast<float>(bonus)), pos);
}

void MainGroup::CreateBoss() {
  ++bossCount;
  Platform::Node* node = TakeNode(PoolKey::EnemyBoss);
  ApplyEnemy(EnemyBoss::Create(node), glm::vec3(0.0f, 0.0f, anchorZ + kBossSpawnAhead));
}

void MainGroup::ApplyEnemy(EnemyUnit* unit, const glm::vec3& pos) {
  unit->ApplyPos(pos);
  units.push_back(unit);
  enemies.push_back(unit);
  if (unit->IsBoss()) bosses_.push_back(unit);
}

}  // namespace Ostrel::Kv
