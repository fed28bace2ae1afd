#include "app/window_app.h"

#include <chrono>
#include <cmath>
#include <glm/vec2.hpp>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/autopilot.h"
#include "app/baked_body_loader.h"
#include "app/bootstrap.h"
#include "app/desktop_controls.h"
#include "app/frame_stats.h"
#include "app/headless_runner.h"
#include "app/input_script.h"
#include "app/paths.h"
#include "app/pause_requests.h"
#include "app/ui_dump.h"
#include "app/viewport_fit.h"
#include "app/world_dump.h"
#include "content/meshes.h"
#include "platform/backend/backend.h"
#include "platform/backend/gl/framebuffer.h"
#include "platform/backend/gl/gl_renderer.h"
#include "platform/core/time.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/screenshot.h"
#include "render/skeletal_body.h"

namespace Ostrel::Kv::App {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;
// Taken while the program is loaded, before main: the reference of the start-up figure.
const Clock::time_point kLaunched = Clock::now();

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

namespace Backend = Platform::Backend;

// The window the backend opened, and where the game sits inside it.
class GameWindow {
 public:
  explicit GameWindow(const WindowSize& size) : open_(Backend::Init(size.width, size.height)) {
    if (open_) BeginFrame();
  }
  ~GameWindow() {
    if (open_) Backend::Shutdown();
  }
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool IsOpen() const { return open_; }

  // The game's screen is its viewport in drawable pixels, fitted again whenever the drawable
  // changed (a resize, a move to a screen of another pixel density, fullscreen).
  void BeginFrame() {
    const glm::ivec2 drawable = Backend::BeginFrame();
    if (drawable == drawable_) return;
    drawable_ = drawable;
    viewport_ = FitPortrait(drawable.x, drawable.y, Platform::Screen::kDefaultWidth,
                            Platform::Screen::kDefaultHeight);
    Platform::Screen::SetSize(viewport_.width, viewport_.height);
  }
  const GameViewport& Viewport() const { return viewport_; }

  glm::vec2 ToGame(const Backend::PointerEvent& p) const {
    return WindowToGame(p.at, p.extent, glm::vec2(drawable_), viewport_);
  }

  // Black bars beside a letterboxed game, over the renderer's full-window clear.
  void ClearBars() const {
    Platform::ClearBesides(viewport_.x, viewport_.width, drawable_.x, drawable_.y);
  }

  // The whole window as the player sees it, bars included.
  bool SaveScreenshot(const std::string& path) const {
    if (Platform::WritePng(path, drawable_.x, drawable_.y,
                           Platform::ReadFramebuffer(drawable_.x, drawable_.y)))
      return true;
    std::cerr << "rearguard: cannot write the screenshot " << path << "\n";
    return false;
  }

 private:
  bool open_;
  glm::ivec2 drawable_{0, 0};
  GameViewport viewport_;
};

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
  if (!options.screenshot.empty() && options.frames <= 0) {
    std::cerr << "rearguard: --screenshot needs --frames N with N > 0\n";
    return 2;
  }
  std::optional<InputScript> script;
  if (!options.inputScript.empty())
    script.emplace(InputScript::Load(options.inputScript, SceneIndexByName));
  GameWindow window(options.window);
  if (!window.IsOpen()) return 1;
  Session session(options);
  Platform::Engine& engine = session.GetEngine();
  std::optional<Platform::GlRenderer> renderer;
  try {
    renderer.emplace();
  } catch (const std::runtime_error& e) {
    std::cerr << "rearguard: cannot start the renderer: " << e.what() << "\n";
    return 1;
  }
  for (const auto& [name, mesh] : Meshes::Build()) renderer->AddMesh(name, mesh);
  InstallBodyAnimation(*renderer, DefaultBakedDir(options.assetsDir));
  renderer->LoadFont(FontFile(options.assetsDir));
  double poseSeconds = 0.0;
  std::vector<SkeletalBody*> liveBodies;
  engine.Hooks().render = [&renderer, &window, &poseSeconds, &liveBodies](Platform::Scene& scene) {
    // Live bodies are skinned here, only in frames that draw.
    const Clock::time_point poseStart = Clock::now();
    scene.FindObjectsOfType<SkeletalBody>(liveBodies);
    for (SkeletalBody* body : liveBodies) body->Pose();
    poseSeconds = SecondsBetween(poseStart, Clock::now());
    const GameViewport& v = window.Viewport();
    renderer->Render(scene, v.width, v.height, v.x, v.y);
    window.ClearBars();
  };

  std::optional<FrameStats> stats;
  if (options.stats) stats.emplace(std::cout);
  const Clock::time_point start = Clock::now();
  Clock::time_point previous = start;
  DesktopControls controls;
  FramePacer pacer;
  std::optional<Autopilot> autopilot;
  if (options.autopilot) autopilot.emplace();
  // A screenshot shows frame N of a run that replays exactly: fixed frame steps, as headless
  // runs take, however long the machine needs to draw each frame.
  const bool fixedSteps = !options.screenshot.empty();
  for (int64_t frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
    const Clock::time_point frameStart = Clock::now();
    if (!PumpEvents(window, controls, engine)) break;
    window.BeginFrame();
    // The script presses alongside the player; once done, the window simply plays on.
    if (script) {
      const double elapsed = fixedSteps ? static_cast<double>(frame) * kHeadlessFrameDelta
                                        : SecondsBetween(start, frameStart);
      script->Step(ScriptClock{frame, elapsed}, engine.Current(), engine.CurrentIndex(), controls);
    }
    controls.Step(engine.Current());
    if (autopilot) autopilot->Step();
    Platform::Input::BeginFrame();
    engine.Tick(fixedSteps ? kHeadlessFrameDelta
                           : static_cast<float>(SecondsBetween(previous, frameStart)));
    previous = frameStart;
    if (stats) {
      const Platform::RenderStats& r = renderer->LastFrame();
      const Clock::time_point workDone = Clock::now();
      stats->Add({r.DrawCalls(), r.instances, r.triangles, SecondsBetween(frameStart, workDone),
                  poseSeconds + r.prepareSeconds},
                 SecondsBetween(start, workDone));
    }
    if (frame + 1 == options.frames && !options.screenshot.empty() &&
        !window.SaveScreenshot(options.screenshot))
      return 1;
    Backend::Present();
    if (stats && frame == 0)
      std::cout << "stats: first frame presented "
                << std::lrint(1000.0 * SecondsBetween(kLaunched, Clock::now()))
                << " ms after launch\n";
    if (!fixedSteps) pacer.WaitForNextFrame();
  }
  if (!options.dumpUi.empty() && engine.Current())
    WriteUiDump(*engine.Current(), engine.CurrentIndex(), options.dumpUi);
  if (!options.dumpWorld.empty() && engine.Current())
    WriteWorldDump(*engine.Current(), Platform::Time::FrameCount(), options.dumpWorld);
  return 0;
}

}  // namespace Ostrel::Kv::App
