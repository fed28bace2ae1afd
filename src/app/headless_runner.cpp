#include "app/headless_runner.h"

#include <csignal>

#include "app/bootstrap.h"
#include "platform/input.h"

namespace Ostrel::Kv::App {
namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) {
  g_stopRequested = 1;
}

// Ctrl-C or a kill ends the run like a quit, so the session still closes its store.
class StopSignals {
 public:
  StopSignals()
      : oldInt_(std::signal(SIGINT, RequestStop)), oldTerm_(std::signal(SIGTERM, RequestStop)) {}
  ~StopSignals() {
    std::signal(SIGINT, oldInt_);
    std::signal(SIGTERM, oldTerm_);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  using Handler = void (*)(int);
  Handler oldInt_;
  Handler oldTerm_;
};

}  // namespace

void TickFixedFrames(Platform::Engine& engine, int64_t frames) {
  g_stopRequested = 0;
  const StopSignals signals;
  for (int64_t ticked = 0; !g_stopRequested && (frames == 0 || ticked < frames); ++ticked) {
    Platform::Input::BeginFrame();
    engine.Tick(kHeadlessFrameDelta);
  }
}

int RunHeadless(const Options& options) {
  Session session(options);
  TickFixedFrames(session.GetEngine(), options.frames);
  return 0;
}

}  // namespace Ostrel::Kv::App
