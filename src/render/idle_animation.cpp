/*
 * Advances a private clock by scaled frame time and writes it to the renderer found on the same
 * node at Awake; without one, Update does nothing.
 */
#include "render/idle_animation.h"

#include "platform/core/node.h"
#include "platform/core/time.h"

namespace Ostrel::Kv {

void IdleAnimation::Awake() {
  renderer_ = GetNode()->GetComponent<Platform::Renderer>();
  clock_ = phase;
}

void IdleAnimation::Update() {
  if (!renderer_) return;
  // At speed 0.5 a 0.02 s frame adds 0.01; the clock is not wrapped here.
  clock_ += Platform::Time::DeltaTime() * speed;
  renderer_->SetFloat("_DT", clock_);
}

void IdleAnimation::Describe(Platform::FieldList<IdleAnimation>& f) {
  f.Field("phase", &IdleAnimation::phase).Field("speed", &IdleAnimation::speed);
}

}  // namespace Ostrel::Kv
