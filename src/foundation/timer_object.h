// Base of the short-lived plain objects (effects, bodies, flights) that the run controller ages
// once per tick and destroys once their timer has run out. Subclasses call the base Update to
// count down and override Destroy to release what they hold.
#pragma once

#include "foundation/slot_pool.h"

namespace Ostrel::Kv {

class TimerObject : public Pooled {
 public:
  explicit TimerObject(float totalTime) : timer(totalTime) {}
  virtual ~TimerObject() = default;

  virtual void Update(float dt) { timer -= dt; }
  virtual void Destroy() {}

  // Strictly below zero: a timer of exactly 0 still gets its update.
  bool HasDone() const { return timer < 0.0f; }

  float timer;  // remaining lifetime in simulation seconds
};

}  // namespace Ostrel::Kv
