// Keeps the running routines of a scene and resumes each one when its wait is over, after the
// frame's Updates. Stopping an owner's routines while one of them runs lets that step finish.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/routine.h"

namespace Ostrel::Platform {

class Script;

class RoutineScheduler {
 public:
  // Room for a busy scene's routines, so starting one rarely allocates more than its frame.
  RoutineScheduler() { entries_.reserve(64); }
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  void Start(Script* owner, Routine routine);
  void StopOwner(const Script* owner);
  void Tick();  // once per frame, after the Updates
  int Count() const;

 private:
  struct Entry {
    Script* owner;
    Routine::Handle handle;
    double resumeAt;  // scaled level time, for Seconds
    long long frame;  // frame of the wait, for NextFrame
    bool stopped;
    // Mid-step (possibly with nested routines on top): its frame is on the stack, so a stop
    // only marks it and Step frees it once the step reaches its wait.
    bool running;
  };
  // Runs one step; returns false when the routine is finished or stopped.
  bool Step(std::size_t index);
  void Arm(Entry& e);

  std::vector<Entry> entries_;
};

}  // namespace Ostrel::Platform
