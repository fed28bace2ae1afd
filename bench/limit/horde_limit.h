// The horde's per-tick work written as plainly as we can: structure-of-arrays zombies, a grid
// rebuilt by counting sort into flat per-cell arrays, separation over the 3 x 3 cells with the
// exact pairwise push, and one-cell bullet tests. It follows the game's rules (speed factor,
// free walk and chase, glide, stray kills, target choice, refill from a 510-figure background
// crowd) without nodes, renderers or virtual calls, so the stress benchmark can set the game's
// tick beside what the same work costs at its simplest.
#pragma once

#include <cstdint>
#include <vector>

namespace Ostrel::Kv::Limit {

class HordeLimit {
 public:
  // horde: zombies held on the road; squad: soldiers firing at them (they never die).
  HordeLimit(int horde, int squad, uint32_t seed);

  // One frame of dt seconds.
  void Tick(float dt);

  int Zombies() const { return static_cast<int>(x_.size()); }
  int Soldiers() const { return static_cast<int>(soldierX_.size()); }
  int Bullets() const { return static_cast<int>(bulletX_.size()); }
  int64_t Kills() const { return kills_; }

 private:
  void Spawn(float x, float z);
  void MoveHorde(float dt);
  void Separation(int i, float& pushX, float& pushZ) const;
  void RebuildGrid();
  void Die(int i);
  void MoveCrowd(float dt);
  void Refill();
  void Shoot(float dt);
  void MoveBullets(float dt);
  int CellOf(float x, float z) const;
  float Random01();

  int horde_;
  uint32_t rng_;
  float anchorZ_ = 0.0f;
  int64_t kills_ = 0;
  int first_ = -1;
  int last_ = -1;

  // Zombies.
  std::vector<float> x_, z_, shownX_, shownZ_, sepRadius_, speed_;
  std::vector<int> hp_;
  std::vector<uint8_t> alive_, engaged_;

  // Grid: cellStart_[c] .. cellStart_[c + 1] index the packed members of cell c.
  // A zombie that moves or dies writes its packed slot (slotOf_, -1 off the grid), so the
  // packed arrays are always current.
  std::vector<int> cellOfMember_, cellStart_, cellFill_, slotOf_;
  std::vector<float> packedX_, packedZ_, packedRadius_;
  std::vector<uint8_t> packedAlive_;
  std::vector<int> packedOwner_;

  // Squad and bullets.
  std::vector<float> soldierX_, soldierZ_, soldierReload_;
  std::vector<float> bulletX_, bulletZ_, bulletDirX_, bulletDirZ_, bulletLife_;

  // Background crowd: 17 lines of 30 figures.
  std::vector<float> figureX_, figureZ_, figureOriginX_, figureSway_, figureDir_, figureSpeed_,
      figureGoalZ_;
  float crowdZ_ = 40.0f;
};

}  // namespace Ostrel::Kv::Limit
