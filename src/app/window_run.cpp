#include "app/window_run.h"

#include <chrono>
#include <cmath>
#include <glm/vec2.hpp>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "app/bootstrap.h"
#include "app/desktop_controls.h"
#include "app/frame_stats.h"
#include "app/game_window.h"
#include "app/headless_runner.h"
#include "app/input_script.h"
#include "app/pause_requests.h"
#include "app/startup_job.h"
#include "app/ui_dump.h"
#include "app/viewport_fit.h"
#include "app/window_assets.h"
#include "app/world_dump.h"
#include "platform/backend/backend.h"
#include "platform/backend/gl/framebuffer.h"
#include "platform/backend/gl/gl_renderer.h"
#include "platform/core/fail.h"
#include "platform/core/time.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/screenshot.h"
#include "render/skeletal_body.h"

namespace Ostrel::Kv::App {
namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program is loaded, before main: the reference of the start-up figure.
const Clock::time_point kLaunched = Clock::now();

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

namespace Backend = Platform::Backend;

void FeedPointer(const GameWindow& window, const Backend::PointerEvent& p) {
  namespace Input = Platform::Input;
  using Kind = Backend::PointerEvent::Kind;
  const glm::vec2 at = window.ToGame(p);
  switch (p.kind) {
    case Kind::MouseDown:
      Input::MouseDown(at);
      break;
    case Kind::MouseMove:
      Input::MouseMove(at);
      break;
    case Kind::MouseUp:
      Input::MouseUp(at);
      break;
    case Kind::FingerDown:
      Input::FingerDown(p.finger, at);
      break;
    case Kind::FingerMove:
      Input::FingerMove(p.finger, at);
      break;
    case Kind::FingerUp:
      Input::FingerUp(p.finger, at);
      break;
  }
}

// Keys, controller buttons and the left stick, as the backend reports them.
void FeedControls(DesktopControls& controls, const Backend::ControlEvent& c) {
  switch (c.kind) {
    case Backend::ControlEvent::Kind::Input:
      controls.Set(c.input, c.down);
      break;
    case Backend::ControlEvent::Kind::Stick:
      controls.SetStick(c.stickX);
      break;
    case Backend::ControlEvent::Kind::ControllerGone:
      controls.ReleaseController();
      break;
    case Backend::ControlEvent::Kind::None:
      break;
  }
}

// Handles the window's events and feeds pointer input and the desktop controls; returns false
// once the window closes.
bool PumpEvents(const GameWindow& window, DesktopControls& controls, Platform::Engine& engine) {
  Backend::Event e;
  while (Backend::PollEvent(e)) {
    switch (e.action) {
      case Backend::WindowAction::Quit:
        return false;
      case Backend::WindowAction::Resize:  // the frame's start fits the new size
        break;
      case Backend::WindowAction::ToggleFullscreen:
        Backend::ToggleFullscreen();
        break;
      case Backend::WindowAction::Back:
        if (engine.Current()) OnBackKey(*engine.Current());
        break;
      case Backend::WindowAction::LeaveForeground:
        OnLeaveForeground(engine.Current());
        break;
      case Backend::WindowAction::ReturnToForeground:
        OnReturnToForeground();
        break;
      case Backend::WindowAction::None:
        if (e.control.kind != Backend::ControlEvent::Kind::None)
          FeedControls(controls, e.control);
        else
          FeedPointer(window, e.pointer);
        break;
    }
  }
  return true;
}

}  // namespace

struct WindowRun::State {
  explicit State(const Options& o) : options(o), window(o.window) {}

  Options options;
  std::optional<InputScript> script;
  GameWindow window;
  std::unique_ptr<Session> session;
  std::optional<Platform::GlRenderer> renderer;
  std::optional<FrameStats> stats;
  Clock::time_point start;
  Clock::time_point previous;
  DesktopControls controls;
  std::optional<Autopilot> autopilot;
  // A screenshot shows frame N of a run that replays exactly: fixed frame steps, as headless
  // runs take, however long the machine needs to draw each frame.
  bool fixedSteps = false;
  int64_t frame = 0;
  int exitCode = 0;
};

std::unique_ptr<WindowRun> WindowRun::Start(const Options& options, int& exitCode) {
  if (!options.screenshot.empty() && options.frames <= 0) {
    std::cerr << "rearguard: --screenshot needs --frames N with N > 0\n";
    exitCode = 2;
    return nullptr;
  }
  std::optional<InputScript> script;
  if (!options.inputScript.empty())
    script.emplace(InputScript::Load(options.inputScript, SceneIndexByName));
  // Made while the window opens: the driver's start keeps this thread busy on its own.
  StartupJob<WindowAssets> assets = StartMakingWindowAssets(options.assetsDir);
  // Declared before the session's job, so that a start given up ends the job (and the session
  // it made) before the window closes.
  std::unique_ptr<State> s;
  // The session (the saves, the sounds, the start scene) needs no GL, so it is built beside the
  // window and the renderer; neither touches what the other builds. Its audio and its scene
  // wait until the window is open, which sizes the screen and starts the sound device.
  StartupJob<std::unique_ptr<Session>> session([options](const AwaitGoAhead& untilWindowOpen) {
    return std::make_unique<Session>(options, untilWindowOpen);
  });
  s = std::make_unique<State>(options);
  exitCode = 1;
  if (!s->window.IsOpen()) return nullptr;
  s->script = std::move(script);
  // The sound device opens while the renderer and its assets load; the session takes it over.
  Backend::StartOpeningAudioDevice();
  session.GoAhead();
  bool rendering = false;
  Platform::Catching<std::runtime_error>(
      [&] {
        s->renderer.emplace();
        rendering = true;
      },
      [](const std::runtime_error& e) {
        std::cerr << "rearguard: cannot start the renderer: " << e.what() << "\n";
      });
  if (!rendering) return nullptr;
  Platform::GlRenderer& renderer = *s->renderer;
  InstallWindowAssets(renderer, assets.Take());
  s->session = session.Take();
  State* state = s.get();
  // Live bodies are skinned as the renderer gathers them, only in frames that draw.
  renderer.SetPosing([](const std::vector<Platform::PosedMesh*>& posed) {
    for (const Platform::PosedMesh* mesh : posed)
      if (SkeletalBody* body = SkeletalBody::Posing(*mesh)) body->Pose();
  });
  s->session->GetEngine().Hooks().render = [state](Platform::Scene& scene) {
    const GameViewport& v = state->window.Viewport();
    state->renderer->Render(scene, v.width, v.height, v.x, v.y);
    state->window.ClearBars();
  };
  if (options.stats) s->stats.emplace(std::cout);
  if (options.autopilot) s->autopilot.emplace();
  s->fixedSteps = !options.screenshot.empty();
  s->start = Clock::now();
  s->previous = s->start;
  exitCode = 0;
  return std::unique_ptr<WindowRun>(new WindowRun(std::move(s)));
}

WindowRun::WindowRun(std::unique_ptr<State> state) : s_(std::move(state)) {}
WindowRun::~WindowRun() = default;

bool WindowRun::Frame() {
  State& s = *s_;
  const Options& options = s.options;
  if (options.frames != 0 && s.frame >= options.frames) return false;
  Platform::Engine& engine = s.session->GetEngine();
  const Clock::time_point frameStart = Clock::now();
  if (!PumpEvents(s.window, s.controls, engine)) return false;
  s.window.BeginFrame();
  // The script presses alongside the player; once done, the window simply plays on.
  if (s.script) {
    const double elapsed = s.fixedSteps ? static_cast<double>(s.frame) * kHeadlessFrameDelta
                                        : SecondsBetween(s.start, frameStart);
    s.script->Step(ScriptClock{s.frame, elapsed}, engine.Current(), engine.CurrentIndex(),
                   s.controls);
  }
  s.controls.Step(engine.Current());
  if (s.autopilot) s.autopilot->Step();
  Platform::Input::BeginFrame();
  engine.Tick(s.fixedSteps ? kHeadlessFrameDelta
                           : static_cast<float>(SecondsBetween(s.previous, frameStart)));
  s.previous = frameStart;
  if (s.stats) {
    const Platform::RenderStats& r = s.renderer->LastFrame();
    const Clock::time_point workDone = Clock::now();
    s.stats->Add({r.DrawCalls(), r.WorldDrawCalls(), r.instances, r.triangles,
                  SecondsBetween(frameStart, workDone), r.prepareSeconds},
                 SecondsBetween(s.start, workDone));
  }
  if (s.frame + 1 == options.frames && !options.screenshot.empty() &&
      !s.window.SaveScreenshot(options.screenshot)) {
    s.exitCode = 1;
    return false;
  }
  Backend::Present();
  if (s.stats && s.frame == 0)
    std::cout << "stats: first frame presented "
              << std::lrint(1000.0 * SecondsBetween(kLaunched, Clock::now()))
              << " ms after launch\n";
  ++s.frame;
  return true;
}

int WindowRun::Finish() {
  WriteDumps(s_->options.dumpUi, s_->options.dumpWorld);
  return s_->exitCode;
}

void WindowRun::WriteDumps(const std::string& uiPath, const std::string& worldPath) const {
  Platform::Engine& engine = s_->session->GetEngine();
  if (!engine.Current()) return;
  if (!uiPath.empty()) WriteUiDump(*engine.Current(), engine.CurrentIndex(), uiPath);
  if (!worldPath.empty())
    WriteWorldDump(*engine.Current(), Platform::Time::FrameCount(), worldPath);
}

}  // namespace Ostrel::Kv::App
