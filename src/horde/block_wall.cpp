/*
 * Runs a wall from placement to fall. Init stands it upright, MUpdate uses up its contact time and
 * starts the shake once, and Destroy tips the pieces over and ends in Fallen.
 */
#include "horde/block_wall.h"

#include "foundation/pool_manager.h"
#include "foundation/utils_random.h"
#include "platform/core/tween.h"

namespace Ostrel::Kv {
namespace {

constexpr float kMinShakeAngle = 10.0f;
constexpr float kMaxShakeAngle = 20.0f;
constexpr float kMinShakeTime = 0.15f;
constexpr float kMaxShakeTime = 0.2f;

// What shakes and falls: the piece's pivot, or the piece itself if it hangs nowhere.
Platform::Node* Pivot(const Platform::Renderer* piece) {
  Platform::Node* node = piece->GetNode();
  return node->Parent() ? node->Parent() : node;
}

}  // namespace

// The copy starts without unitRenderers, so Init builds them from its own meshRenderers, and it is
// not alive until placed.
BlockWall::BlockWall(const BlockWall& other)
    : Wall(other),
      meshRenderers(other.meshRenderers),
      timer(other.timer),
      hasShake(other.hasShake),
      isPool(other.isPool) {
  // Room for the flashing pieces Init sets up on first placement.
  unitRenderers.reserve(meshRenderers.size());
}

void BlockWall::Init(const glm::vec3& pos, bool fromPool) {
  if (unitRenderers.empty()) {
    unitRenderers.reserve(meshRenderers.size());
    for (Platform::Renderer* piece : meshRenderers)
      unitRenderers.emplace_back(piece, kFlashInterval);
  }
  GetNode()->SetPosition(pos);
  isAlive_ = true;
  timer = kHoldTime;
  hasShake = false;
  isPool = fromPool;
  hasFallen_ = false;
  ++life_;
  for (const Platform::Renderer* piece : meshRenderers)
    Pivot(piece)->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void BlockWall::MUpdate(float dt, float enemyWaveZ) {
  if (enemyWaveZ < posZ_ + 1.0f) {
    // Contact adds up over separate touches: after 1 s of it, 0.5 s remain however long the gap.
    timer -= dt;
    if (timer < 0.0f) {
      isAlive_ = false;
      BreakUnits();
    }
    for (UnitRenderer& r : unitRenderers) r.SetHit();
    if (!hasShake) Shake();
  }
  for (UnitRenderer& r : unitRenderers) r.UpdateHit(dt);
}

void BlockWall::Shake() {
  hasShake = true;
  for (const Platform::Renderer* piece : meshRenderers) {
    Platform::Node* pivot = Pivot(piece);
    const float r = Utils::Random(kMinShakeAngle, kMaxShakeAngle);
    const float angle = Utils::GetRandom().Next(2) == 0 ? -r : r;
    const float t = Utils::Random(kMaxShakeTime, kMinShakeTime);
    // From upright to angle is half a full swing, hence half the time: at angle 15 and t 0.16, 15
    // degrees take 0.08 s, then 30 degrees take 0.16 s.
    Platform::Tweens::LocalRotate(pivot, {0.0f, 0.0f, angle}, t * 0.5f).Then([pivot, angle, t] {
      Platform::Tweens::LocalRotate(pivot, {0.0f, 0.0f, -angle}, t)
          .Repeat(kShakeLoops, Platform::RepeatMode::BackAndForth);
    });
  }
}

void BlockWall::Destroy() {
  // Without pieces no tween would ever call Fallen, so the wall ends at once.
  if (meshRenderers.empty()) {
    Fallen(life_);
    return;
  }
  for (const Platform::Renderer* piece : meshRenderers) {
    Platform::Node* pivot = Pivot(piece);
    // Ten swings of at least 0.15 s outlast the 1.5 s hold, so the shake may still be turning this
    // pivot against the fall.
    Platform::Tweens::Kill(pivot, false);
    Platform::Tweens::LocalRotate(pivot, {0.0f, 0.0f, kFallAngle}, kFallTime)
        .Then([this, life = life_] { Fallen(life); });
  }
}

void BlockWall::Fallen(uint32_t life) {
  // Each piece's tween calls this; the first to finish puts the wall away and the others find
  // hasFallen_ set.
  if (life != life_ || hasFallen_) return;
  hasFallen_ = true;
  if (isPool) {
    PoolManager::RetrieveObject(GetNode());
  } else {
    GetNode()->SetActive(false);
  }
}

}  // namespace Ostrel::Kv
