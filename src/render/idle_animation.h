// Plays a body's baked animation in place: the clock "_DT" runs on from a phase set in the
// scene, so a backdrop (the home screen's squad and horde) moves without any game logic behind
// it. It draws nothing from the game's random sequence, so a backdrop never changes a run.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/render/renderer.h"

namespace Ostrel::Kv {

class IdleAnimation : public Platform::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  static void Describe(Platform::FieldList<IdleAnimation>& f);

  float phase = 0.0f;  // seconds into the clip at the start
  float speed = 1.0f;  // clip seconds per second of game time

 private:
  Platform::Renderer* renderer_ = nullptr;
  float clock_ = 0.0f;
};

}  // namespace Ostrel::Kv
