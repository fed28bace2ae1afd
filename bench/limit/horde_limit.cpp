/*
 * Runs a horde chasing a squad that advances toward -z, with parallel vectors where one index is
 * one object. Tick moves the anchor and the horde against the grid of the last rebuild, then drops
 * the dead and refills from the crowd. That renumbers the zombies, so the grid is rebuilt before
 * bullets are tested against it. Die just marks a zombie in the main and packed arrays; the next
 * Refill removes and counts it.
 */
#include "horde_limit.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Kv::Limit {
namespace {

constexpr float kRoadWidth = 21.0f;
// Cells are 2 units wide: 11 columns centred on x = -10, -8 and so on to 10 cover the road, and
// row 0 is centred 2 units ahead of the anchor.
constexpr int kGridWidth = 11;
constexpr int kGridHeight = 100;
constexpr float kUnitSpeed = 4.0f;
constexpr float kSquadSpeed = 5.0f;
constexpr float kSeparationForce = 15.0f;
constexpr float kSeparationWeight = 2.5f;
constexpr float kGlide = 5.0f;
constexpr float kEngageDist = 9.0f;
constexpr float kNearDist = 7.0f;
constexpr float kLimitAhead = 37.0f;
constexpr float kLevelWithTarget = 1.5f;
constexpr float kSoldierSpace = 1.5f;
constexpr float kReload = 0.3f;
constexpr float kBulletSpeed = 30.0f;
constexpr float kBulletLife = 1.2f;
constexpr int kCrowdLines = 17;
constexpr int kCrowdLength = 30;

void Normalize(float& x, float& z) {
  const float len = std::sqrt(x * x + z * z);
  if (len > 1e-5f) {
    x /= len;
    z /= len;
  } else {
    x = z = 0.0f;
  }
}

}  // namespace

// A xorshift state of zero would stay zero, so the low bit is forced on; seeds 2 and 3 therefore
// give the same run.
HordeLimit::HordeLimit(int horde, int squad, uint32_t seed) : horde_(horde), rng_(seed | 1u) {
  const int perRow = static_cast<int>(kRoadWidth) - 3;
  for (int k = 0; k < horde; ++k)
    Spawn(static_cast<float>(k % perRow + 2) - kRoadWidth * 0.5f + 0.5f * (Random01() - 0.5f),
          16.0f + static_cast<float>(k / perRow) + 0.5f * (Random01() - 0.5f));
  // The narrowest square that holds the squad: 30 soldiers give width 6, x from -3.75 to 3.75 and
  // five rows toward -z. MoveHorde repeats this formula to find a soldier's index, so change both
  // together.
  const int width = std::max(1, static_cast<int>(std::ceil(std::sqrt(squad))));
  for (int s = 0; s < squad; ++s) {
    soldierX_.push_back((static_cast<float>(s % width) - 0.5f * (width - 1)) * kSoldierSpace);
    soldierZ_.push_back(-static_cast<float>(s / width) * kSoldierSpace);
    soldierReload_.push_back(kReload * Random01());
  }
  for (int line = 0; line < kCrowdLines; ++line)
    for (int k = 0; k < kCrowdLength; ++k) {
      const float x = -8.5f + 1.1f * static_cast<float>(line) + 1.5f * (Random01() - 0.5f);
      figureX_.push_back(x);
      figureOriginX_.push_back(x);
      figureSway_.push_back(0.0f);
      figureGoalZ_.push_back(1.5f * static_cast<float>(k) + 0.8f * (Random01() - 0.5f));
      figureZ_.push_back(crowdZ_ + figureGoalZ_.back());
      figureDir_.push_back(Random01() < 0.5f ? 1.0f : -1.0f);
      figureSpeed_.push_back(0.5f * (0.8f + 0.4f * Random01()));
    }
  cellStart_.assign(kGridWidth * kGridHeight + 1, 0);
  cellFill_.assign(kGridWidth * kGridHeight, 0);
  RebuildGrid();
}

// One xorshift step. The top 24 bits fit a float exactly, so the result lies in [0, 1) and never
// rounds up to 1; Spawn relies on that for its 3 to 5 hit points.
float HordeLimit::Random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void HordeLimit::Spawn(float x, float z) {
  x_.push_back(x);
  z_.push_back(z);
  shownX_.push_back(x);
  shownZ_.push_back(z);
  sepRadius_.push_back(0.6f + 0.8f * Random01());
  speed_.push_back((0.7f + 0.3f * Random01()) * kUnitSpeed);
  hp_.push_back(3 + static_cast<int>(3.0f * Random01()));
  alive_.push_back(1);
  engaged_.push_back(0);
}

// Rounds to the nearest cell centre, or gives -1 off the grid. With the anchor at 0, x = 4 and z =
// 10 give column 7, row 6 and cell 73. Rows count from the anchor, so they slide along with the
// squad.
int HordeLimit::CellOf(float x, float z) const {
  const int w = static_cast<int>(std::nearbyint((x - (1.0f - kRoadWidth) * 0.5f) * 0.5f));
  const int h = static_cast<int>(std::nearbyint((z - (anchorZ_ - 2.0f)) * 0.5f));
  if (w < 0 || h < 0 || w >= kGridWidth || h >= kGridHeight) return -1;
  return w + h * kGridWidth;
}

void HordeLimit::Tick(float dt) {
  anchorZ_ -= kSquadSpeed * dt;
  MoveHorde(dt);
  Refill();
  MoveCrowd(dt);
  RebuildGrid();
  Shoot(dt);
  MoveBullets(dt);
}

// Sums the pushes away from living neighbours, each weighted by the depth of the overlap. A zombie
// off the grid neither gets nor gives a push. MoveHorde normalizes the sum, so there it sets a
// direction and not a strength.
void HordeLimit::Separation(int i, float& pushX, float& pushZ) const {
  pushX = pushZ = 0.0f;
  const int centre = CellOf(x_[i], z_[i]);
  if (centre < 0) return;
  const int cw = centre % kGridWidth;
  const int ch = centre / kGridWidth;
  const int w0 = std::max(cw - 1, 0);
  const int w1 = std::min(cw + 1, kGridWidth - 1);
  for (int h = std::max(ch - 1, 0); h <= std::min(ch + 1, kGridHeight - 1); ++h) {
    // The cells of one row lie side by side in the packed arrays.
    const int from = cellStart_[w0 + h * kGridWidth];
    const int to = cellStart_[w1 + h * kGridWidth + 1];
    for (int k = from; k < to; ++k) {
      if (packedOwner_[k] == i || !packedAlive_[k]) continue;
      // Radii run from 0.6 to 1.4, so nd stays below 1.73, less than one cell. Two radii of 1 give
      // nd = 1.33, and at a distance of 0.665 the pair's weight is 0.5.
      const float nd = (packedRadius_[k] + sepRadius_[i]) * 0.5f + 0.33f;
      const float dx = x_[i] - packedX_[k];
      const float dz = z_[i] - packedZ_[k];
      const float d2 = dx * dx + dz * dz;
      if (d2 >= nd * nd) continue;
      float len = std::sqrt(d2);
      float px = dx;
      float pz = dz;
      // Two zombies on one spot have no direction between them, so the push goes along +z; len =
      // 0.001 avoids dividing by zero and gives a weight near 1000.
      if (len <= 1e-44f) {
        px = 0.0f;
        pz = 1.0f;
        len = 0.001f;
      }
      const float k2 = std::clamp(1.0f - len / nd, 0.0f, 1.0f) / len;
      pushX += px * k2;
      pushZ += pz * k2;
    }
  }
  pushX *= kSeparationForce;
  pushZ *= kSeparationForce;
}

void HordeLimit::MoveHorde(float dt) {
  int near = 0;
  for (int i = 0; i < Zombies(); ++i) near += alive_[i] && z_[i] < anchorZ_ + kNearDist;
  const int squad = Soldiers();
  // Six or more soldiers give 0.6 + 0.2 = 0.8, and a thin front of at most nine near zombies lifts
  // that to 1.0.
  const float base =
      0.6f + 0.04f * static_cast<float>(std::min(squad - 1, 5)) + (near <= 9 ? 0.2f : 0.0f);
  const float strayX = (kRoadWidth - 0.5f) * 0.5f;
  const float glide = std::clamp(kGlide * dt, 0.0f, 1.0f);
  const int width = std::max(1, static_cast<int>(std::ceil(std::sqrt(squad))));
  float minZ = 1e30f;
  float maxZ = -1e30f;
  first_ = last_ = -1;
  for (int i = Zombies() - 1; i >= 0; --i) {
    if (!alive_[i]) continue;
    const float lag = std::abs(z_[i] - anchorZ_);
    const float bonus = base + std::clamp((lag - 6.0f) * 0.05f, 0.0f, 0.75f);
    float dirX = 0.0f;
    float dirZ = -1.0f;
    float multiplier = lag > 8.0f ? 2.5f : lag > 2.0f ? 1.75f : 1.0f;
    if (engaged_[i] && squad > 0) {
      // The soldier in the formation cell nearest to the zombie.
      const int col = std::clamp(
          static_cast<int>(std::nearbyint(shownX_[i] / kSoldierSpace + 0.5f * (width - 1))), 0,
          width - 1);
      const int row =
          std::clamp(static_cast<int>(std::nearbyint((anchorZ_ - shownZ_[i]) / kSoldierSpace)), 0,
                     (squad - 1) / width);
      // The last row may be short: 7 soldiers have width 3, so column 2 of row 2 would be index 8
      // and becomes 6.
      const int s = std::min(col + row * width, squad - 1);
      dirX = soldierX_[s] - shownX_[i];
      dirZ = soldierZ_[s] + anchorZ_ - shownZ_[i];
      // Tested before Normalize, while dirZ is still a distance. Once level, the zombie stops
      // chasing and moves by separation alone.
      const bool level = std::abs(dirZ) <= kLevelWithTarget;
      Normalize(dirX, dirZ);
      if (level) dirX = dirZ = 0.0f;
      multiplier = 2.75f;
    }
    float pushX = 0.0f;
    float pushZ = 0.0f;
    Separation(i, pushX, pushZ);
    Normalize(pushX, pushZ);
    dirX += kSeparationWeight * pushX;
    dirZ += kSeparationWeight * pushZ;
    Normalize(dirX, dirZ);
    const float step = multiplier * bonus * speed_[i] * dt;
    x_[i] += dirX * step;
    z_[i] += dirZ * step;
    shownX_[i] += (x_[i] - shownX_[i]) * glide;
    shownZ_[i] += (z_[i] - shownZ_[i]) * glide;
    // Zombies handled later in this pass then push against the new position, though the slot keeps
    // its old cell until RebuildGrid.
    if (const int slot = slotOf_[i]; slot >= 0) {
      packedX_[slot] = x_[i];
      packedZ_[slot] = z_[i];
    }
    if (std::abs(shownX_[i]) > strayX) {
      Die(i);
      continue;
    }
    const float z = z_[i];
    if (z < minZ) {
      minZ = z;
      first_ = i;
    }
    if (z > maxZ && z < anchorZ_ + kLimitAhead) {
      maxZ = z;
      last_ = i;
    }
    // Never cleared again, so the zombie chases for the rest of its life, starting with the next
    // tick.
    if (z < anchorZ_ + kEngageDist) engaged_[i] = 1;
  }
}

void HordeLimit::Refill() {
  // Drop the dead, keeping the order, then step zombies out of the crowd up to the full size.
  int kept = 0;
  // Kills are counted here, once per removed zombie. Survivors copy down in place, which works
  // because kept never passes i. Indices shift, so slotOf_ is stale until RebuildGrid.
  for (int i = 0; i < Zombies(); ++i) {
    if (!alive_[i]) {
      ++kills_;
      continue;
    }
    x_[kept] = x_[i];
    z_[kept] = z_[i];
    shownX_[kept] = shownX_[i];
    shownZ_[kept] = shownZ_[i];
    sepRadius_[kept] = sepRadius_[i];
    speed_[kept] = speed_[i];
    hp_[kept] = hp_[i];
    alive_[kept] = 1;
    engaged_[kept] = engaged_[i];
    ++kept;
  }
  for (auto* column : {&x_, &z_, &shownX_, &shownZ_, &sepRadius_, &speed_}) column->resize(kept);
  hp_.resize(kept);
  alive_.resize(kept);
  engaged_.resize(kept);
  while (Zombies() < horde_) {
    const int line = static_cast<int>(Random01() * kCrowdLines) % kCrowdLines;
    const int front = line * kCrowdLength;
    Spawn(figureX_[front], figureZ_[front]);
    // The figures behind move up one place; the front one goes to the back.
    for (int k = front; k < front + kCrowdLength - 1; ++k) {
      figureX_[k] = figureX_[k + 1];
      figureZ_[k] = figureZ_[k + 1];
    }
    // The shift leaves the last two places at one position, so the last steps back 1 unit. Goals,
    // origins and sway belong to the place, not the figure, and MoveCrowd eases each figure toward
    // those of its new place.
    figureZ_[front + kCrowdLength - 1] += 1.0f;
  }
}

void HordeLimit::MoveCrowd(float dt) {
  crowdZ_ += std::clamp(2.0f * dt, 0.0f, 1.0f) * (anchorZ_ + 40.0f - crowdZ_);
  const float c = std::clamp(0.5f * dt, 0.0f, 1.0f);
  for (size_t k = 0; k < figureX_.size(); ++k) {
    figureSway_[k] += figureDir_[k] * figureSpeed_[k] * dt;
    if (figureSway_[k] > 0.1f) figureDir_[k] = -1.0f;
    if (figureSway_[k] < -0.1f) figureDir_[k] = 1.0f;
    figureX_[k] += (figureOriginX_[k] + figureSway_[k] - figureX_[k]) * c;
    figureZ_[k] += (crowdZ_ + figureGoalZ_[k] - figureZ_[k]) * c;
  }
}

// Removes nothing, because the callers are looping over indices. The packed flag makes Separation
// and MoveBullets skip the zombie at once.
void HordeLimit::Die(int i) {
  alive_[i] = 0;
  if (slotOf_[i] >= 0) packedAlive_[slotOf_[i]] = 0;
}

void HordeLimit::RebuildGrid() {
  const int n = Zombies();
  cellOfMember_.resize(n);
  slotOf_.assign(n, -1);
  std::fill(cellStart_.begin(), cellStart_.end(), 0);
  for (int i = n - 1; i >= 0; --i) {
    const int cell = CellOf(x_[i], z_[i]);
    cellOfMember_[i] = cell;
    // Counting one entry up makes the running sum below yield start offsets: cells with 2, 0 and 3
    // members give 0, 2, 2, 5, and the final entry is the number of zombies on the grid.
    if (cell >= 0) ++cellStart_[cell + 1];
  }
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  // cellFill_ serves as the write cursor of each cell, so cellStart_ stays intact for the readers.
  std::copy(cellStart_.begin(), cellStart_.end() - 1, cellFill_.begin());
  const int packed = cellStart_.back();
  packedX_.resize(packed);
  packedZ_.resize(packed);
  packedRadius_.resize(packed);
  packedOwner_.resize(packed);
  packedAlive_.assign(packed, 1);
  for (int i = n - 1; i >= 0; --i) {
    const int cell = cellOfMember_[i];
    if (cell < 0) continue;
    const int slot = cellFill_[cell]++;
    packedX_[slot] = x_[i];
    packedZ_[slot] = z_[i];
    packedRadius_[slot] = sepRadius_[i];
    packedOwner_[slot] = i;
    slotOf_[i] = slot;
  }
}

void HordeLimit::Shoot(float dt) {
  for (int s = 0; s < Soldiers(); ++s) {
    soldierReload_[s] -= dt;
    const int target = (s & 1) == 0 ? first_ : last_;
    if (soldierReload_[s] > 0.0f || target < 0 || z_[target] > anchorZ_ + kLimitAhead) continue;
    soldierReload_[s] = kReload;
    bulletX_.push_back(soldierX_[s]);
    bulletZ_.push_back(soldierZ_[s] + anchorZ_);
    bulletLife_.push_back(kBulletLife);
    // The bullet flies straight at where the target stands now.
    float dx = shownX_[target] - soldierX_[s];
    float dz = shownZ_[target] - bulletZ_.back();
    Normalize(dx, dz);
    bulletDirX_.push_back(dx);
    bulletDirZ_.push_back(dz);
  }
}

void HordeLimit::MoveBullets(float dt) {
  size_t kept = 0;
  for (size_t b = 0; b < bulletX_.size(); ++b) {
    bulletX_[b] += bulletDirX_[b] * kBulletSpeed * dt;
    bulletZ_[b] += bulletDirZ_[b] * kBulletSpeed * dt;
    bulletLife_[b] -= dt;
    bool spent = bulletLife_[b] <= 0.0f;
    // Only the bullet's own cell is searched; off the grid it flies on until its life runs out.
    const int cell = spent ? -1 : CellOf(bulletX_[b], bulletZ_[b]);
    if (cell >= 0) {
      for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        if (!packedAlive_[k]) continue;
        const float dx = packedX_[k] - bulletX_[b];
        const float dz = packedZ_[k] - bulletZ_[b];
        if (dx * dx + dz * dz >= 0.49f) continue;
        if (const int owner = packedOwner_[k]; --hp_[owner] <= 0) Die(owner);
        spent = true;
        break;
      }
    }
    if (spent) continue;
    bulletX_[kept] = bulletX_[b];
    bulletZ_[kept] = bulletZ_[b];
    bulletDirX_[kept] = bulletDirX_[b];
    bulletDirZ_[kept] = bulletDirZ_[b];
    bulletLife_[kept] = bulletLife_[b];
    ++kept;
  }
  for (auto* column : {&bulletX_, &bulletZ_, &bulletDirX_, &bulletDirZ_, &bulletLife_})
    column->resize(kept);
}

}  // namespace Ostrel::Kv::Limit
