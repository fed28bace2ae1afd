/*
 * Adds an animation clock and a hit flash to GPURenderer. SetHit arms the flash, and StepFlash
 * moves hitTimer from 1 to 0 and back, writing the inverse as the shader value; hitDir tells which
 * half is running.
 */
#include "render/unit_renderer.h"

#include "foundation/constant.h"
#include "foundation/utils_random.h"

namespace Ostrel::Kv {

namespace {

int HitId() {
  static const int id = Platform::PropertyId(ShaderParam::Hit);
  return id;
}

}  // namespace

UnitRenderer::UnitRenderer(Platform::Node* node, float intervalTime)
    : GPURenderer(node), interval(intervalTime) {
  Init();
}

UnitRenderer::UnitRenderer(Platform::Renderer* r, float intervalTime)
    : GPURenderer(r), interval(intervalTime) {
  Init();
}

void UnitRenderer::Reset(Platform::Renderer* r, float intervalTime) {
  // Neither the emptied block nor the cleared clock is sent here; the renderer gets them with the
  // next SetFloat and RunClock.
  renderer = r;
  propertyBlock.Clear();
  hitTimer = 0.0f;
  hitDir = 0.0f;
  litmitTimer = 0.0f;
  interval = intervalTime;
  Init();
}

void UnitRenderer::Init() {
  phase = static_cast<float>(Utils::GetRandom().Next(100)) / 100.0f;
  clock = {};
}

void UnitRenderer::RunClock(float rate) {
  clock = Platform::AnimationClock::Starting(phase, rate, Platform::AnimationTime::Now());
  if (renderer) renderer->SetClock(clock);
}

void UnitRenderer::Refresh(Platform::Renderer* r) {
  GPURenderer::Refresh(r);
  // The clock is sent at once, whereas the overrides wait for the next change.
  if (renderer) renderer->SetClock(clock);
}

void UnitRenderer::SetHit() {
  // With an interval of 0 this never holds, so a hit during a flash restarts it from the
  // beginning.
  if (litmitTimer > 0.0f) return;
  litmitTimer = interval;
  hitTimer = 1.0f;
  hitDir = -1.0f;
}

void UnitRenderer::StepFlash(float dt) {
  const bool rising = hitTimer > 0.0f && hitDir < 0.0f;
  const bool falling = hitTimer < 1.0f && hitDir > 0.0f;
  if (!rising && !falling) return;
  hitTimer += hitDir * dt * kHitSpeed;
  if (hitDir < 0.0f && hitTimer <= 0.0f) {
    hitTimer = 0.0f;
    hitDir = 1.0f;
  } else if (hitDir > 0.0f && hitTimer >= 1.0f) {
    hitTimer = 1.0f;
    hitDir = 0.0f;
  }
  // Written after the clamping, so the last step stores exactly 0. A first step of 0.02 s takes
  // hitTimer to 0.8 and writes 0.2.
  SetFloat(HitId(), 1.0f - hitTimer);
}

}  // namespace Ostrel::Kv
