// The zombie horde of one run: owns every zombie, the walls in the horde's way, the grid with its
// member registry and the background crowd. Once per frame it moves the zombies with a speed
// factor from the squad's size and each zombie's lag, kills strays, counts kills, finds the
// nearest and farthest zombie for the soldiers, refills from the crowd, drives the walls,
// rebuilds the grid and sends in a boss at kill milestones.
//
// A plain object created and ticked by the run controller. All z tests are relative to the
// anchor; the horde lies on its +z side and walks towards -z.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "foundation/constant.h"
#include "foundation/game_session.h"
#include "foundation/run_state.h"
#include "horde/area.h"
#include "horde/flock.h"
#include "horde/packed_cells.h"

namespace Ostrel::Platform {
class Camera;
class Node;
}  // namespace Ostrel::Platform

namespace Ostrel::Kv {

class BlockWall;
class EnemyUnit;
class FakeGroup;
class ISeperation;
class PermanentWall;

class MainGroup {
 public:
  static constexpr int kRefillPerFrame = 5;
  static constexpr float kLimitAhead = 37.0f;  // lastEnemy must be closer than this
  static constexpr float kNearDist = 7.0f;     // counted in enemyNearCount
  static constexpr float kEngageDist = 9.0f;   // zombies closer than this engage
  static constexpr float kLoadingKillDist = 15.0f;
  static constexpr float kTargetDist = 3.0f;  // no target while the nearest is farther
  static constexpr float kBossSpawnAhead = 100.0f;
  static constexpr float kWallShiftBehind = 120.0f;
  static constexpr float kWallShift = -200.0f;
  // Grid members besides the zombies the lists make room for up front (wall and box points).
  static constexpr int kOtherMembers = 512;
  // The sweep steps the zombies in batches of this many; in a horde of more than kCachedZombies
  // each batch is fetched ahead.
  static constexpr int kBatch = 16;
  static constexpr std::size_t kCachedZombies = 1000;

  // Builds the initial 500 zombies, registers the scene's walls, builds the grid and the crowd.
  // Needs a current scene with the pools "EnemyNormal", "EnemyBoss" and "EnemyF", and a node
  // named "FakeGroup".
  MainGroup(Platform::Camera* worldcam, Platform::Node* anchorTF);
  // Hands the zombie objects back; their nodes die with the scene and are left alone.
  ~MainGroup();
  MainGroup(const MainGroup&) = delete;
  MainGroup& operator=(const MainGroup&) = delete;

  // dt: the run's scaled frame time; userCount: the squad's soldier count.
  void Update(float dt, int userCount);

  int TotalKill() const { return totalKill_; }
  // The first boss in the zombie list that is alive, or none: kept in step with the list as
  // bosses join and leave it, so the HUD need not scan the horde.
  const EnemyUnit* LiveBoss() const;
  void SetTotalKill(int value) { totalKill_ = value; }
  void SetReady() { isReady = true; }

  // The zombie a soldier should shoot at: none while the nearest is more than 3 units beyond the
  // anchor, else the nearest for an even seed and the farthest for an odd one (either may be
  // null or have died since this frame's update).
  EnemyUnit* GetTarget(int seed) const;

  // Lays out a wall placed by BlockWall::Init, registers its points and puts it in the way.
  void AddBlockWall(BlockWall* wall);
  // Registers a grid member; it joins a cell at the next rebuild.
  void AddSeperateUnit(ISeperation* u) { units.push_back(u); }

  // --- grid ---
  void CreateAreas(Platform::Node* startTF);
  // Null outside the grid.
  Area* GetArea(int x, int y);
  Area* GetArea(const glm::vec3& pos);
  // Calls fn(from, to) for each row of the (2 size + 1)^2 cells around the cell of pos that lies
  // in the grid, in row order: the row's members are the packed entries from .. to - 1, cell
  // after cell. Nothing when pos lies outside the grid; fn must not rebuild the grid.
  template <typename Fn>
  void ForEachRow(const glm::vec3& pos, int size, Fn&& fn) const;
  // Those rows as a block of the packed grid; no rows when pos lies outside the grid.
  PackedCells::Block BlockAround(const glm::vec3& pos, int size) const;
  // Calls fn with the packed entry of each member of those cells, in the same order.
  template <typename Fn>
  void ForEachEntry(const glm::vec3& pos, int size, Fn&& fn) const;
  // Appends to out the members of the (2 size + 1)^2 cells around the cell of pos.
  void CollectUnits(const glm::vec3& pos, int size, std::vector<ISeperation*>& out);
  // Sorts the registry into the cells from its last member to its first, dropping dead ones.
  void RebuildAreas();
  // Copies the position and radii of every packed member but the zombies into its entry again:
  // box hit points move between rebuilds, and a wall laid out anew reuses its points. The
  // zombies' entries are current: they change only in the sweep, which writes them.
  void RefreshEntries();

  // --- spawning ---
  void CreateNormal(const glm::vec3& pos);
  void CreateBoss();
  void ApplyEnemy(EnemyUnit* unit, const glm::vec3& pos);

  // The catch-up factor of a zombie: base plus up to 0.75 for lagging more than 6 units.
  static float SpeedBonus(float base, float sPosZ, float anchorZ);
  // The horde's speed from the squad's size, faster while few zombies are near the anchor.
  static float BaseSpeed(int userCount, int enemyNearCount);

  Flock flock{*this, cells};
  std::vector<EnemyUnit*> enemies;
  std::vector<PermanentWall*> permWalls;
  std::vector<BlockWall*> tempWalls;
  std::vector<ISeperation*> units;  // the grid registry
  std::vector<Area> areas;          // row-major: (w, h) at w + h * areaWidthCount
  PackedCells cells;                // the members of the areas, same cell order
  std::unique_ptr<FakeGroup> fakeGroup;
  // The size a new horde is built and refilled to; benchmarks raise it before the run starts.
  // The run's horde size.
  int totalEnemy = GameSession::Current().Run().hordeSize;
  int bossIdx = Constant::BOSS_ETERVAL;
  int bossCount = 0;
  int enemyNearCount = 0;
  EnemyUnit* firstEnemy = nullptr;
  EnemyUnit* lastEnemy = nullptr;
  float enemyMinZ = 0.0f;
  float enemyMaxZ = 0.0f;
  float limitMax = 0.0f;
  float anchorZ = 0.0f;
  int areaWidthCount = 11;
  int areaHeightCount = 100;
  float roadWidth = Constant::ROAD_WIDTH;
  float roadHeight = 200.0f;
  glm::vec3 areaOffset{0.0f};
  bool isReady = false;
  Platform::Camera* worldcam;
  Platform::Node* anchorTF;
  bool hasDone = false;

 private:
  void SpawnInitialHorde();
  void RegisterSceneWalls();
  void SweepEnemies(float dt, float base);
  // While the zombies top .. stop + 1 are stepped, asks the memory for the nodes of the batch
  // after them and for the zombies of the batch after that.
  void FetchAhead(int stop) const;
  void CountDeath(EnemyUnit* unit);
  void Refill();
  void UpdateWalls(float dt);

  // Cell index of a grid-space coordinate: halved in single precision, then rounded to the
  // nearest integer, ties to even; -1 for anything that cannot be a cell (NaN included).
  static int CellIndex(float value, float origin);

  // The cell of pos, -1 outside the grid.
  int CellOf(const glm::vec3& pos) const;

  int totalKill_ = 0;
  std::vector<EnemyUnit*> bosses_;          // the bosses in the zombie list, in its order
  std::vector<PackedCells::Entry> visits_;  // the rebuild's scratch, kept for its capacity
};

inline int MainGroup::CellIndex(float value, float origin) {
  const float halved = (value - origin) * 0.5f;
  constexpr float kNoFraction = 8388608.0f;  // 2^23: from here on floats are whole numbers
  if (!(halved >= -0.5f && halved < 0.5f * kNoFraction)) return -1;  // NaN too
  // The sum lies where floats are one apart (or a half, just below 2^23), so it rounds halved to
  // the nearest whole number, ties to even, as nearbyint does, without a library call; taking
  // 2^23 off again is exact, and what is left of -0.5 .. 0 truncates to zero.
  return static_cast<int>((halved + kNoFraction) - kNoFraction);
}

inline int MainGroup::CellOf(const glm::vec3& pos) const {
  const int w = CellIndex(pos.x, areaOffset.x);
  const int h = CellIndex(pos.z, areaOffset.z);
  if (w < 0 || h < 0 || w >= areaWidthCount || h >= areaHeightCount) return -1;
  return w + h * areaWidthCount;
}

inline PackedCells::Block MainGroup::BlockAround(const glm::vec3& pos, int size) const {
  const int cw = CellIndex(pos.x, areaOffset.x);
  const int ch = CellIndex(pos.z, areaOffset.z);
  if (cw < 0 || ch < 0 || cw >= areaWidthCount || ch >= areaHeightCount) return {nullptr, 0, 0, 0};
  // The block clipped to the grid's filled rows once, instead of a bounds test per cell; the
  // cells of a row are one run of entries.
  const int w0 = std::max(cw - size, 0);
  const int w1 = std::min(cw + size, areaWidthCount - 1);
  const int h0 = std::max(ch - size, cells.FirstRow());
  const int h1 = std::min(ch + size, cells.LastRow());
  const int width = areaWidthCount;
  return {cells.start.data() + w0 + h0 * width, h1 + 1 - h0, w1 + 1 - w0, width};
}

template <typename Fn>
void MainGroup::ForEachRow(const glm::vec3& pos, int size, Fn&& fn) const {
  const PackedCells::Block block = BlockAround(pos, size);
  const int* row = block.first;
  for (int rows = block.rows; rows > 0; --rows, row += block.width) fn(row[0], row[block.span]);
}

template <typename Fn>
void MainGroup::ForEachEntry(const glm::vec3& pos, int size, Fn&& fn) const {
  ForEachRow(pos, size, [&](int from, int to) {
    for (int k = from; k < to; ++k) fn(k);
  });
}

}  // namespace Ostrel::Kv
