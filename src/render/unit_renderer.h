// The renderer of an animated body: on top of GPURenderer it starts the clock of the baked vertex
// animation (at a random phase so a crowd does not move in lockstep; the clock then runs by
// itself, platform/render/animation_clock.h) and runs a short hit flash ("_Hit" 0 -> 1 -> 0 over
// 0.2 s of the owner's time). A throttle interval keeps a flash from being restarted more often
// than once per interval; an idle renderer writes nothing.
#pragma once

#include "platform/core/node.h"
#include "platform/render/renderer.h"
#include "render/gpu_renderer.h"

namespace Ostrel::Kv {

class UnitRenderer : public GPURenderer {
 public:
  // How fast the flash phase moves: 0.1 s up, 0.1 s down.
  static constexpr float kHitSpeed = 10.0f;

  UnitRenderer() = default;
  // Throw std::logic_error when the node carries no renderer.
  explicit UnitRenderer(Platform::Node* node, float intervalTime = 0.0f);
  explicit UnitRenderer(Platform::Renderer* r, float intervalTime = 0.0f);

  // Rewraps for a reused pooled node: empty overrides (storage kept), idle flash, the given
  // interval and a new random phase, as if newly constructed.
  void Reset(Platform::Renderer* r, float intervalTime = 0.0f);

  // Random phase in [0, 0.99] in steps of 0.01.
  void Init();
  // Starts the animation clock at the phase, running at rate clip seconds per second of the
  // shared animation time.
  void RunClock(float rate);
  // Points at another body of the same owner; its clock goes along.
  void Refresh(Platform::Renderer* r);
  // Starts (or restarts) a flash unless the throttle is still running.
  void SetHit();
  // Advances the throttle always, and the flash while one runs. Inline: every zombie calls it
  // every tick and almost all of them are idle.
  void UpdateHit(float dt) {
    litmitTimer -= dt;
    if (hitDir != 0.0f) StepFlash(dt);
  }

  float phase = 0.0f;
  float hitTimer = 0.0f;     // 1 = no flash, 0 = full flash
  float hitDir = 0.0f;       // -1 rising, +1 falling, 0 idle
  float litmitTimer = 0.0f;  // throttle time left
  float interval = 0.0f;
  Platform::AnimationClock clock;

 private:
  void StepFlash(float dt);
};

}  // namespace Ostrel::Kv
