// The first run's hint: how to steer and what the gate colours mean. It shows only while the
// save has never seen it followed, and goes for good (a saved flag) once the player has steered
// and a gate pair has reached the squad. It reads the run and the pointer only, never the game's
// random sequence, so a seeded run plays the same with or without it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Kv {

class FirstRunHint : public Platform::Behaviour {
 public:
  // How far (world units) the squad must have moved sideways to count as steered.
  static constexpr float kSteerDistance = 1.0f;

  // Hides the hint at once when the save says it was followed.
  void Start() override;
  void Update() override;

  static void Describe(Platform::FieldList<FirstRunHint>& f) { (void)f; }

 private:
  bool hasSteered_ = false;
  bool hasMetGate_ = false;
  float startX_ = 0.0f;
  bool hasStartX_ = false;
};

}  // namespace Ostrel::Kv
