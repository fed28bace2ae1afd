// The browser backend: the page's canvas with a WebGL2 context, the events the page hands in
// (web/backend/events.mjs calls the exports below between animation frames), WebAudio
// (web_audio_backend.h), and a data folder the page keeps in the browser's storage
// (web/backend/wasi.mjs). The browser shows what was drawn when the frame's callback returns.
#include <deque>
#include <iostream>

#include "platform/audio/audio_backend.h"
#include "platform/backend/backend.h"
#include "platform/backend/finger_ids.h"
#include "platform/backend/web/web_audio_backend.h"
#include "platform/backend/web/web_imports.h"

namespace Ostrel::Platform::Backend {
namespace {

// The page's data folder, mounted by the page and saved to its storage after each frame.
constexpr const char* kDataFolder = "/data";

struct Page {
  std::deque<Event> events;
  FingerIds<int32_t> fingers;  // the browser's pointer ids
};

Page g_page;

}  // namespace

bool Init(int, int) {
  if (web_canvas_open()) return true;
  std::cerr << "rearguard: cannot create a WebGL2 context in this browser\n";
  return false;
}

bool PollEvent(Event& out) {
  if (g_page.events.empty()) return false;
  out = g_page.events.front();
  g_page.events.pop_front();
  return true;
}

glm::ivec2 BeginFrame() {
  glm::ivec2 size{1, 1};
  web_canvas_size(&size.x, &size.y);
  return size;
}

void Present() {}

void ToggleFullscreen() {
  web_fullscreen_toggle();
}

bool OpenAudioDevice() {
  if (Audio::DeviceOpen()) return true;
  std::string error;
  std::unique_ptr<WebAudioBackend> audio = WebAudioBackend::Open(error);
  return Audio::UseDevice(std::move(audio), error);
}

// The page opens its audio context at once; there is nothing to start ahead.
void StartOpeningAudioDevice() {}

void Shutdown() {
  g_page = Page{};
}

std::string UserDataFolder() {
  return kDataFolder;
}

}  // namespace Ostrel::Platform::Backend

namespace Backend = Ostrel::Platform::Backend;

extern "C" {

// A window action by its number in Backend::WindowAction.
__attribute__((export_name("rearguard_web_action"))) void rearguard_web_action(int32_t action) {
  Backend::Event e;
  e.action = static_cast<Backend::WindowAction>(action);
  Backend::g_page.events.push_back(e);
}

// A mouse event (kind 0 down, 1 move, 2 up) at x, y of a canvas width by height big, in CSS px.
__attribute__((export_name("rearguard_web_mouse"))) void rearguard_web_mouse(int32_t kind, float x,
                                                                             float y, float width,
                                                                             float height) {
  using Kind = Backend::PointerEvent::Kind;
  static constexpr Kind kKinds[] = {Kind::MouseDown, Kind::MouseMove, Kind::MouseUp};
  Backend::Event e;
  e.pointer = {kKinds[kind], 0, {x, y}, {width, height}};
  Backend::g_page.events.push_back(e);
}

// A touch (kind 0 down, 1 move, 2 up, 3 cancelled) of the browser's pointer id, at x, y from the
// canvas's top-left in 0..1.
__attribute__((export_name("rearguard_web_touch"))) void rearguard_web_touch(int32_t kind,
                                                                             int32_t pointer,
                                                                             float x, float y) {
  using Kind = Backend::PointerEvent::Kind;
  Backend::FingerIds<int32_t>& fingers = Backend::g_page.fingers;
  Backend::Event e;
  e.pointer.at = {x, y};
  e.pointer.extent = {1.0f, 1.0f};
  if (kind == 0) {
    e.pointer.kind = Kind::FingerDown;
    e.pointer.finger = fingers.Acquire(pointer);
  } else {
    e.pointer.kind = kind == 1 ? Kind::FingerMove : Kind::FingerUp;
    e.pointer.finger = fingers.Find(pointer);
    if (e.pointer.finger >= 0 && kind != 1) fingers.Release(e.pointer.finger);
  }
  if (e.pointer.finger >= 0) Backend::g_page.events.push_back(e);
}

// A desktop control key (its number in Backend::ControlInput) pressed or let go.
__attribute__((export_name("rearguard_web_key"))) void rearguard_web_key(int32_t input,
                                                                         int32_t down) {
  Backend::Event e;
  e.control.kind = Backend::ControlEvent::Kind::Input;
  e.control.input = static_cast<Backend::ControlInput>(input);
  e.control.down = down != 0;
  Backend::g_page.events.push_back(e);
}

}  // extern "C"
