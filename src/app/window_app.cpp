#include "app/window_app.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <glm/vec2.hpp>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/bootstrap.h"
#include "content/meshes.h"
#include "app/input_script.h"
#include "app/ui_dump.h"
#include "platform/gl_renderer.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/screenshot.h"
#include "platform/time.h"

namespace Ostrel::Kv::App {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr size_t kMaxFingers = 10;
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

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

  void UpdateViewport() {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    glViewport(0, 0, w, h);
    Platform::Screen::SetSize(w, h);
  }

  // Window points (origin top-left) to drawable pixels (origin bottom-left).
  glm::vec2 PointToPixels(int x, int y) const {
    int ww = 1;
    int wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(Platform::Screen::Width()) / static_cast<float>(ww);
    const float sy = static_cast<float>(Platform::Screen::Height()) / static_cast<float>(wh);
    return {static_cast<float>(x) * sx,
            static_cast<float>(Platform::Screen::Height()) - static_cast<float>(y) * sy};
  }

  // Touch coordinates are 0..1 across the window, from the top-left.
  static glm::vec2 TouchToPixels(float x, float y) {
    return {x * static_cast<float>(Platform::Screen::Width()),
            (1.0f - y) * static_cast<float>(Platform::Screen::Height())};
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

  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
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

void FeedTouch(FingerIds& fingers, const SDL_TouchFingerEvent& e, Uint32 type) {
  const glm::vec2 at = GlWindow::TouchToPixels(e.x, e.y);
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

// Handles the window's events and feeds pointer input; returns false once the window closes.
bool PumpEvents(GlWindow& window, FingerIds& fingers) {
  namespace Input = Platform::Input;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.UpdateViewport();
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window.ToggleFullscreen();
        break;
      // Mouse events that SDL synthesises from touches would count a press twice.
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          Input::MouseMove(window.PointToPixels(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          const glm::vec2 at = window.PointToPixels(e.button.x, e.button.y);
          e.type == SDL_MOUSEBUTTONDOWN ? Input::MouseDown(at) : Input::MouseUp(at);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        FeedTouch(fingers, e.tfinger, e.type);
        break;
      default:
        break;
    }
  }
  return true;
}

// Writes what the last frame drew, before it is presented.
bool SaveScreenshot(const std::string& path) {
  const int w = Platform::Screen::Width();
  const int h = Platform::Screen::Height();
  if (Platform::WritePng(path, w, h, Platform::ReadFramebuffer(w, h))) return true;
  std::cerr << "rearguard: cannot write the screenshot " << path << "\n";
  return false;
}

// Sleeps away what is left of this frame's share of a second.
void CapFrameRate(Uint64 frameStart) {
  const int target = Platform::Time::TargetFrameRate();
  const double budget = 1.0 / (target > 0 ? target : kDefaultFrameRate);
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

}  // namespace

int RunWindow(const Options& options) {
  if (!options.screenshot.empty() && options.frames <= 0) {
    std::cerr << "rearguard: --screenshot needs --frames N with N > 0\n";
    return 2;
  }
  std::optional<InputScript> script;
  if (!options.inputScript.empty())
    script.emplace(InputScript::Load(options.inputScript, SceneIndexByName));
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
  renderer->LoadFont(kFontPath);
  engine.Hooks().render = [&renderer](Platform::Scene& scene) {
    renderer->Render(scene, Platform::Screen::Width(), Platform::Screen::Height());
  };

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 previous = start;
  FingerIds fingers;
  for (int64_t frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    if (!PumpEvents(window, fingers)) break;
    // The script presses alongside the player; once done, the window simply plays on.
    if (script) {
      const ScriptClock clock{frame, static_cast<double>(frameStart - start) / frequency};
      script->Step(clock, engine.Current(), engine.CurrentIndex());
    }
    Platform::Input::BeginFrame();
    engine.Tick(static_cast<float>(static_cast<double>(frameStart - previous) / frequency));
    previous = frameStart;
    if (frame + 1 == options.frames && !options.screenshot.empty() &&
        !SaveScreenshot(options.screenshot))
      return 1;
    window.Present();
    CapFrameRate(frameStart);
  }
  if (!options.dumpUi.empty() && engine.Current())
    WriteUiDump(*engine.Current(), engine.CurrentIndex(), options.dumpUi);
  return 0;
}

}  // namespace Ostrel::Kv::App
