#include "platform/core/routine_scheduler.h"

#include "platform/core/time.h"

namespace Ostrel::Platform {
namespace {
// Sums of 1/60 s steps drift below the exact total; this keeps "1 s" from costing an extra frame.
constexpr double kTimeSlack = 1e-5;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_)
    if (e.handle) e.handle.destroy();
}

void RoutineScheduler::Arm(Entry& e) {
  auto& p = e.handle.promise();
  if (p.wait == RoutineWait::Seconds) e.resumeAt = Time::SceneTimePrecise() + p.seconds;
  e.frame = Time::FrameCount();
}

bool RoutineScheduler::Step(size_t index) {
  entries_[index].running = true;
  Routine::Handle h = entries_[index].handle;
  h.resume();
  Entry& e = entries_[index];
  e.running = false;
  if (h.done() || e.stopped) {
    const std::exception_ptr error = h.promise().error;
    h.destroy();
    e.handle = {};
    // The frame is gone and the list stays whole, so the error leaves like any other throw.
    if (error) std::rethrow_exception(error);
    return false;
  }
  Arm(e);
  return true;
}

void RoutineScheduler::Start(Script* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  entries_.push_back(Entry{owner, h, 0.0, 0, false, false});
  Step(entries_.size() - 1);
}

void RoutineScheduler::StopOwner(const Script* owner) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.owner != owner || !e.handle) continue;
    e.stopped = true;
    if (!e.running) {
      e.handle.destroy();
      e.handle = {};
    }
  }
}

void RoutineScheduler::Tick() {
  const double now = Time::SceneTimePrecise();
  const long long frame = Time::FrameCount();
  // Routines started during this walk are appended and first checked next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!entries_[i].handle) continue;
    const auto wait = entries_[i].handle.promise().wait;
    const bool due = wait == RoutineWait::Seconds ? now + kTimeSlack >= entries_[i].resumeAt
                                                  : frame > entries_[i].frame;
    if (due) Step(i);
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

int RoutineScheduler::Count() const {
  int n = 0;
  for (const Entry& e : entries_) n += e.handle ? 1 : 0;
  return n;
}

}  // namespace Ostrel::Platform
