#include "app/window_app.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <chrono>
#include <cmath>
#include <glm/vec2.hpp>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/autopilot.h"
#include "app/baked_body_loader.h"
#include "app/bootstrap.h"
#include "app/frame_stats.h"
#include "app/headless_runner.h"
#include "app/input_script.h"
#include "app/paths.h"
#include "app/pause_requests.h"
#include "app/ui_dump.h"
#include "app/viewport_fit.h"
#include "app/window_events.h"
#include "content/meshes.h"
#include "content/sound_synth.h"
#include "platform/core/time.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/screenshot.h"

namespace Ostrel::Kv::App {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;
constexpr size_t kMaxFingers = 10;
// Taken while the program is loaded, before main: the reference of the start-up figure.
const Clock::time_point kLaunched = Clock::now();

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The window and its GL context; both live as long as the run.
class GlWindow {
 public:
  explicit GlWindow(const WindowSize& size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Report("start SDL video");
      return;
    }
    sdlStarted_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("Rearguard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      Report("create the window");
      return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      Report("create an OpenGL ES 3.0 context");
      return;
    }
    // Adaptive vsync first, then plain vsync; without either the frame cap still holds.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    UpdateViewport();
  }

  ~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
  }
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  bool IsOpen() const { return context_ != nullptr; }

  // The game's screen is its viewport in drawable pixels, which high-DPI screens make larger
  // than the window's size in points.
  void UpdateViewport() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    viewport_ = FitPortrait(drawableWidth_, drawableHeight_, Platform::Screen::kDefaultWidth,
                            Platform::Screen::kDefaultHeight);
    Platform::Screen::SetSize(viewport_.width, viewport_.height);
  }
  const GameViewport& Viewport() const { return viewport_; }

  glm::vec2 PointToGame(float x, float y) const {
    int ww = 1;
    int wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return WindowToGame({x, y}, {ww, wh}, Drawable(), viewport_);
  }

  // Touch coordinates are 0..1 across the window, from the top-left.
  glm::vec2 TouchToGame(float x, float y) const {
    return WindowToGame({x, y}, {1.0f, 1.0f}, Drawable(), viewport_);
  }

  // Black bars beside a letterboxed game, over the renderer's full-window clear.
  void ClearBars() const {
    if (viewport_.width == drawableWidth_) return;
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    const int right = viewport_.x + viewport_.width;
    glScissor(0, 0, viewport_.x, drawableHeight_);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(right, 0, drawableWidth_ - right, drawableHeight_);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

  // The whole window as the player sees it, bars included.
  bool SaveScreenshot(const std::string& path) const {
    if (Platform::WritePng(path, drawableWidth_, drawableHeight_,
                           Platform::ReadFramebuffer(drawableWidth_, drawableHeight_)))
      return true;
    std::cerr << "rearguard: cannot write the screenshot " << path << "\n";
    return false;
  }

  void ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  void Present() { SDL_GL_SwapWindow(window_); }

 private:
  static void Report(const char* what) {
    std::cerr << "rearguard: cannot " << what << ": " << SDL_GetError()
              << " (use --headless to run without a window)\n";
  }

  glm::vec2 Drawable() const {
    return {static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_)};
  }

  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
  GameViewport viewport_;
};

// SDL's finger ids are arbitrary 64-bit values; the game wants small ids that stay put while a
// finger is down, lowest free first, as phones number them. Extra fingers beyond the table are
// ignored.
class FingerIds {
 public:
  int Acquire(SDL_FingerID finger) {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (!slots_[i]) {
        slots_[i] = finger;
        return static_cast<int>(i);
      }
    return -1;
  }
  int Find(SDL_FingerID finger) const {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i] && *slots_[i] == finger) return static_cast<int>(i);
    return -1;
  }
  void Release(int id) { slots_[static_cast<size_t>(id)].reset(); }

 private:
  std::array<std::optional<SDL_FingerID>, kMaxFingers> slots_{};
};

void FeedTouch(const GlWindow& window, FingerIds& fingers, const SDL_TouchFingerEvent& e,
               Uint32 type) {
  const glm::vec2 at = window.TouchToGame(e.x, e.y);
  if (type == SDL_FINGERDOWN) {
    const int id = fingers.Acquire(e.fingerId);
    if (id >= 0) Platform::Input::FingerDown(id, at);
    return;
  }
  const int id = fingers.Find(e.fingerId);
  if (id < 0) return;
  if (type == SDL_FINGERMOTION) {
    Platform::Input::FingerMove(id, at);
  } else {
    Platform::Input::FingerUp(id, at);
    fingers.Release(id);
  }
}

// Mouse events that SDL synthesises from touches would count a press twice.
void FeedPointer(const GlWindow& window, FingerIds& fingers, const SDL_Event& e) {
  namespace Input = Platform::Input;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        Input::MouseMove(
            window.PointToGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        const glm::vec2 at =
            window.PointToGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        e.type == SDL_MOUSEBUTTONDOWN ? Input::MouseDown(at) : Input::MouseUp(at);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FeedTouch(window, fingers, e.tfinger, e.type);
      break;
    default:
      break;
  }
}

// Handles the window's events and feeds pointer input; returns false once the window closes.
bool PumpEvents(GlWindow& window, FingerIds& fingers, Platform::Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (ActionOf(e)) {
      case WindowAction::Quit:
        return false;
      case WindowAction::Resize:
        window.UpdateViewport();
        break;
      case WindowAction::ToggleFullscreen:
        window.ToggleFullscreen();
        break;
      case WindowAction::Back:
        if (engine.Current()) OnBackKey(*engine.Current());
        break;
      case WindowAction::LeaveForeground:
        OnLeaveForeground(engine.Current());
        break;
      case WindowAction::ReturnToForeground:
        OnReturnToForeground();
        break;
      case WindowAction::None:
        FeedPointer(window, fingers, e);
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
  SoundSynth::Prepare();  // the sounds are made while the window and GL start
  GlWindow window(options.window);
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
  engine.Hooks().render = [&renderer, &window](Platform::Scene& scene) {
    const GameViewport& v = window.Viewport();
    renderer->Render(scene, v.width, v.height, v.x, v.y);
    window.ClearBars();
  };

  std::optional<FrameStats> stats;
  if (options.stats) stats.emplace(std::cout);
  const Clock::time_point start = Clock::now();
  Clock::time_point previous = start;
  FingerIds fingers;
  FramePacer pacer;
  std::optional<Autopilot> autopilot;
  if (options.autopilot) autopilot.emplace();
  // A screenshot shows frame N of a run that replays exactly: fixed frame steps, as headless
  // runs take, however long the machine needs to draw each frame.
  const bool fixedSteps = !options.screenshot.empty();
  for (int64_t frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
    const Clock::time_point frameStart = Clock::now();
    if (!PumpEvents(window, fingers, engine)) break;
    // The script presses alongside the player; once done, the window simply plays on.
    if (script) {
      const double elapsed = fixedSteps ? static_cast<double>(frame) * kHeadlessFrameDelta
                                        : SecondsBetween(start, frameStart);
      script->Step(ScriptClock{frame, elapsed}, engine.Current(), engine.CurrentIndex());
    }
    if (autopilot) autopilot->Step();
    Platform::Input::BeginFrame();
    engine.Tick(fixedSteps ? kHeadlessFrameDelta
                           : static_cast<float>(SecondsBetween(previous, frameStart)));
    previous = frameStart;
    if (stats) {
      const Platform::RenderStats& r = renderer->LastFrame();
      const Clock::time_point workDone = Clock::now();
      stats->Add({r.DrawCalls(), r.instances, r.triangles, SecondsBetween(frameStart, workDone)},
                 SecondsBetween(start, workDone));
    }
    if (frame + 1 == options.frames && !options.screenshot.empty() &&
        !window.SaveScreenshot(options.screenshot))
      return 1;
    window.Present();
    if (stats && frame == 0)
      std::cout << "stats: first frame presented "
                << std::lrint(1000.0 * SecondsBetween(kLaunched, Clock::now()))
                << " ms after launch\n";
    if (!fixedSteps) pacer.WaitForNextFrame();
  }
  if (!options.dumpUi.empty() && engine.Current())
    WriteUiDump(*engine.Current(), engine.CurrentIndex(), options.dumpUi);
  return 0;
}

}  // namespace Ostrel::Kv::App
