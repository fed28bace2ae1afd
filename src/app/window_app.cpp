#include "app/window_app.h"

#include <chrono>
#include <thread>

#include "app/window_run.h"
#include "platform/core/time.h"

namespace Ostrel::Kv::App {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;

// Frames start at most TargetFrameRate() times a second. Each frame gets a start slot one period
// after the previous one, so sleeps of coarse granularity do not add up to a faster rate; a late
// frame moves the slots on instead of racing to catch up. The wait sleeps, never spins.
class FramePacer {
 public:
  void WaitForNextFrame() {
    const int target = Platform::Time::TargetFrameRate();
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (target > 0 ? target : kDefaultFrameRate)));
    const Clock::time_point now = Clock::now();
    next_ = next_ == Clock::time_point{} ? now + period : next_ + period;
    if (next_ <= now) {
      next_ = now;
      return;
    }
    std::this_thread::sleep_until(next_);
  }

 private:
  Clock::time_point next_{};
};

}  // namespace

int RunWindow(const Options& options) {
  int exitCode = 0;
  const std::unique_ptr<WindowRun> run = WindowRun::Start(options, exitCode);
  if (!run) return exitCode;
  FramePacer pacer;
  // Screenshots take fixed steps (window_run.h), so their frames need no pacing.
  const bool paced = options.screenshot.empty();
  while (run->Frame())
    if (paced) pacer.WaitForNextFrame();
  return run->Finish();
}

}  // namespace Ostrel::Kv::App
