#include "app/headless_runner.h"

#include <cmath>
#include <csignal>
#include <iostream>
#include <optional>

#include "app/autopilot.h"
#include "app/bench_runner.h"
#include "app/bootstrap.h"
#include "app/input_script.h"
#include "app/run_report.h"
#include "app/ui_dump.h"
#include "platform/device/input.h"

namespace Ostrel::Kv::App {
namespace {

// Frames ticked after a script's last step, so a scene it asked for is loaded and started.
constexpr int kScriptTailFrames = 10;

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

int64_t TickFixedFrames(Platform::Engine& engine, int64_t frames, const TickHooks& hooks) {
  g_stopRequested = 0;
  const StopSignals signals;
  int64_t ticked = 0;
  while (!g_stopRequested && (frames == 0 || ticked < frames)) {
    if (hooks.before) hooks.before();
    Platform::Input::BeginFrame();
    engine.Tick(kHeadlessFrameDelta);
    ++ticked;
    if (hooks.after && !hooks.after()) break;
  }
  return ticked;
}

int RunHeadless(const Options& options) {
  if (options.bench) return RunBench(options, std::cout);
  // A bad script stops the program before the game starts.
  std::optional<InputScript> script;
  if (!options.inputScript.empty())
    script.emplace(InputScript::Load(options.inputScript, SceneIndexByName));
  Session session(options);
  Platform::Engine& engine = session.GetEngine();
  std::optional<Autopilot> autopilot;
  if (options.autopilot) autopilot.emplace();
  RunTracker tracker;
  tracker.Observe();
  const int64_t maxFrames =
      static_cast<int64_t>(std::ceil(options.maxSeconds / kHeadlessFrameDelta - 1e-6));
  int64_t limit = options.frames;
  if (maxFrames > 0 && (limit == 0 || maxFrames < limit)) limit = maxFrames;
  int64_t frame = 0;
  int tailFrames = kScriptTailFrames;
  TickHooks hooks;
  hooks.before = [&] {
    if (script) {
      const ScriptClock clock{frame, static_cast<double>(frame) * kHeadlessFrameDelta};
      script->Step(clock, engine.Current(), engine.CurrentIndex());
    }
    if (autopilot) autopilot->Step();
  };
  // A script decides when a scripted run ends: it may play several runs and the screens after.
  hooks.after = [&] {
    ++frame;
    if (script) return !script->Finished() || --tailFrames > 0;
    tracker.Observe();
    return !tracker.HasStopped();
  };
  const int64_t ticked = TickFixedFrames(engine, limit, hooks);
  if (!options.dumpUi.empty() && engine.Current())
    WriteUiDump(*engine.Current(), engine.CurrentIndex(), options.dumpUi);
  if (tracker.SawRun() && !script) {
    const double seconds = static_cast<double>(ticked) * kHeadlessFrameDelta;
    std::cout << FormatRunReport(tracker.Report(ticked, seconds)) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace Ostrel::Kv::App
