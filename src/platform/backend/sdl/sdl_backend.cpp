// The desktop (and phone) backend: SDL2 for the window, its events and the pref path, SDL2_mixer
// for sound (audio_mixer_backend.h).
#include <SDL.h>

#include <iostream>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/backend/backend.h"
#include "platform/backend/finger_ids.h"
#include "platform/backend/sdl/audio_mixer_backend.h"
#include "platform/backend/sdl/frame_pacer.h"
#include "platform/backend/sdl/window_events.h"
#include "platform/device/url_opener.h"

namespace Ostrel::Platform::Backend {
namespace {

struct Window {
  bool sdlStarted = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  FramePacer pacer;
  FingerIds<SDL_FingerID> fingers;
};

Window g_window;

struct OpenedMixer {
  std::unique_ptr<MixerAudioBackend> mixer;
  std::string error;
};

OpenedMixer OpenMixer() {
  OpenedMixer opened;
  opened.mixer = MixerAudioBackend::Open(opened.error);
  return opened;
}

// The sound device opening on its own thread (StartOpeningAudioDevice), until handed over. An
// SDL thread, since SDL frees the per-thread state (its error text) of its own threads only.
struct AudioOpening {
  SDL_Thread* thread = nullptr;
  SDL_sem* ready = nullptr;  // posted once `opened` holds the outcome
  bool taken = false;        // the outcome was handed on; the thread may still be tidying up
  OpenedMixer opened;
};

AudioOpening g_audioOpening;

int OpenMixerOnThread(void* data) {
  AudioOpening& opening = *static_cast<AudioOpening*>(data);
  // Held across the open, so that a failed open's tidy-up, which waits up to a tenth of a
  // second for SDL's device-watching thread to stop, runs after the outcome is handed over:
  // a machine without sound starts as fast as one with.
  const bool held = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  opening.opened = OpenMixer();
  const bool open = opening.opened.mixer != nullptr;
  if (held && open) SDL_QuitSubSystem(SDL_INIT_AUDIO);  // quick while the device holds it too
  SDL_SemPost(opening.ready);
  if (held && !open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return 0;
}

// Takes what the opening thread opened, waiting for the outcome if need be; empty when no
// thread runs or its outcome was already taken.
OpenedMixer TakeOpened() {
  if (!g_audioOpening.thread || g_audioOpening.taken) return {};
  SDL_SemWait(g_audioOpening.ready);
  g_audioOpening.taken = true;
  return std::move(g_audioOpening.opened);
}

// Waits for the opening thread to end, so that nothing else starts or stops SDL's audio
// meanwhile.
void JoinOpening() {
  if (g_audioOpening.thread) SDL_WaitThread(g_audioOpening.thread, nullptr);
  if (g_audioOpening.ready) SDL_DestroySemaphore(g_audioOpening.ready);
  g_audioOpening = {};
}

void Report(const char* what) {
  std::cerr << "rearguard: cannot " << what << ": " << SDL_GetError()
            << " (use --headless to run without a window)\n";
}

void OpenUrlInBrowser(const char* addr) {
  SDL_OpenURL(addr);
}

glm::vec2 WindowPoints() {
  int ww = 1;
  int wh = 1;
  SDL_GetWindowSize(g_window.window, &ww, &wh);
  return {static_cast<float>(ww), static_cast<float>(wh)};
}

// Touch coordinates are 0..1 across the window, from the top-left.
bool TouchEvent(const SDL_TouchFingerEvent& e, Uint32 type, PointerEvent& out) {
  out.at = {e.x, e.y};
  out.extent = {1.0f, 1.0f};
  if (type == SDL_FINGERDOWN) {
    out.kind = PointerEvent::Kind::FingerDown;
    out.finger = g_window.fingers.Acquire(e.fingerId);
    return out.finger >= 0;
  }
  out.finger = g_window.fingers.Find(e.fingerId);
  if (out.finger < 0) return false;
  if (type == SDL_FINGERMOTION) {
    out.kind = PointerEvent::Kind::FingerMove;
  } else {
    out.kind = PointerEvent::Kind::FingerUp;
    g_window.fingers.Release(out.finger);
  }
  return true;
}

// Mouse events that SDL synthesises from touches would count a press twice.
bool PointerOf(const SDL_Event& e, PointerEvent& out) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      out.kind = PointerEvent::Kind::MouseMove;
      out.at = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      out.extent = WindowPoints();
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      out.kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::MouseDown
                                               : PointerEvent::Kind::MouseUp;
      out.at = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      out.extent = WindowPoints();
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TouchEvent(e.tfinger, e.type, out);
    default:
      return false;
  }
}

}  // namespace

bool Init(int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Report("start SDL video");
    return false;
  }
  g_window.sdlStarted = true;
  // Without controller support the game still plays with the keyboard, mouse and touch.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::cerr << "rearguard: no game controllers: " << SDL_GetError() << "\n";
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  g_window.window =
      SDL_CreateWindow("Rearguard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!g_window.window) {
    Report("create the window");
    Shutdown();
    return false;
  }
  g_window.context = SDL_GL_CreateContext(g_window.window);
  if (!g_window.context) {
    Report("create an OpenGL ES 3.0 context");
    Shutdown();
    return false;
  }
  // Adaptive vsync first, then plain vsync; without either the app's frame cap still holds.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  Url::SetSystemOpener(OpenUrlInBrowser);
  return true;
}

bool PollEvent(Event& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(e.cdevice.which);
    if (e.type == SDL_CONTROLLERDEVICEREMOVED)
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(e.cdevice.which));
    out.action = ActionOf(e);
    out.control = ControlOf(e);
    if (out.action != WindowAction::None || out.control.kind != ControlEvent::Kind::None)
      return true;
    if (PointerOf(e, out.pointer)) return true;
  }
  return false;
}

glm::ivec2 BeginFrame() {
  SDL_GL_MakeCurrent(g_window.window, g_window.context);
  glm::ivec2 size{1, 1};
  SDL_GL_GetDrawableSize(g_window.window, &size.x, &size.y);
  return size;
}

void Present() {
  SDL_GL_SwapWindow(g_window.window);
  g_window.pacer.Presented();
}

void ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(g_window.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(g_window.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool OpenAudioDevice() {
  if (Audio::DeviceOpen()) return true;
  if (g_audioOpening.thread && !g_audioOpening.taken) {
    OpenedMixer opened = TakeOpened();
    return Audio::UseDevice(std::move(opened.mixer), opened.error);
  }
  JoinOpening();
  OpenedMixer opened = OpenMixer();
  return Audio::UseDevice(std::move(opened.mixer), opened.error);
}

// The window is open by now, so SDL's own start-up is done and the audio subsystem can start
// on another thread while this one goes on.
void StartOpeningAudioDevice() {
  if (Audio::DeviceOpen() || (g_audioOpening.thread && !g_audioOpening.taken)) return;
  JoinOpening();
  // Without a thread, OpenAudioDevice opens it then.
  g_audioOpening.ready = SDL_CreateSemaphore(0);
  if (g_audioOpening.ready)
    g_audioOpening.thread = SDL_CreateThread(OpenMixerOnThread, "audio open", &g_audioOpening);
  if (!g_audioOpening.thread) JoinOpening();
}

void Shutdown() {
  {
    OpenedMixer left = TakeOpened();  // a device never handed over is closed here
    JoinOpening();
  }
  Url::SetSystemOpener(nullptr);
  if (g_window.context) {
    SDL_GL_MakeCurrent(g_window.window, g_window.context);
    g_window.pacer.Release();
    SDL_GL_DeleteContext(g_window.context);
  }
  if (g_window.window) SDL_DestroyWindow(g_window.window);
  if (g_window.sdlStarted) SDL_Quit();
  g_window = Window{};
}

std::string UserDataFolder() {
  char* path = SDL_GetPrefPath("Ostrel", "Rearguard");
  if (!path) return "";
  std::string out(path);
  SDL_free(path);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace Ostrel::Platform::Backend
