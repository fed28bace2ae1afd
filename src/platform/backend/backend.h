// The one door to the machine: a window with an OpenGL ES 3.0 context, its events, the frame's
// start and its presentation, the sound device, and the user's data folder. Only
// src/platform/backend/ includes SDL and GL; the app runs a window through these calls alone,
// so another backend (a browser) only has to give the same calls.
//
//   if (!Backend::Init(w, h)) return 1;
//   while (running) { Backend::Event e; while (Backend::PollEvent(e)) ...;
//                     Backend::BeginFrame(); tick and draw; Backend::Present(); }
//   Backend::Shutdown();
#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace Ostrel::Platform::Backend {

// The window's own conventions (keys, focus, size changes) as the game sees them.
enum class WindowAction {
  None,
  Quit,
  Resize,
  ToggleFullscreen,
  Back,
  LeaveForeground,
  ReturnToForeground,
};

// A press, move or release of the mouse or of one finger. `at` is measured from the window's
// top-left in units where the window is `extent` big (points for the mouse, 0..1 for touches),
// so the receiver maps both through one viewport. Fingers carry small ids, lowest free first,
// that stay put while the finger is down, as phones number them.
struct PointerEvent {
  enum class Kind { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp };
  Kind kind = Kind::MouseMove;
  int finger = 0;
  glm::vec2 at{0.0f, 0.0f};
  glm::vec2 extent{1.0f, 1.0f};
};

// Every key (by its place on the keyboard) and controller button the desktop controls read.
enum class ControlInput {
  KeyA,
  KeyD,
  KeyLeft,
  KeyRight,
  PadLeft,
  PadRight,
  PadA,
  PadB,
  PadX,
  PadY
};
inline constexpr int kControlInputCount = 10;

// A key or controller change: one input pressed or let go, the left stick moved sideways
// (-1 left to 1 right), or a controller unplugged (its stick and buttons hold nothing now).
struct ControlEvent {
  enum class Kind { None, Input, Stick, ControllerGone };
  Kind kind = Kind::None;
  ControlInput input = ControlInput::KeyA;
  bool down = false;
  float stickX = 0.0f;
};

// A window action, or (action None) a pointer event or, when control.kind is set, a control event.
struct Event {
  WindowAction action = WindowAction::None;
  PointerEvent pointer;
  ControlEvent control;
};

// Opens a resizable, high-DPI aware window of that size in points with a current OpenGL ES 3.0
// context, vsync where the driver has it. False, with the reason on stderr, when there is none.
bool Init(int width, int height);

// Takes the next event that came in since the last call; false when there is none left.
bool PollEvent(Event& out);

// Makes the window's context current for this frame's drawing; gives the drawable's size in
// pixels, which high-DPI screens make larger than the window's size in points.
glm::ivec2 BeginFrame();

// Shows what was drawn (waiting for vsync where the driver has it).
void Present();

void ToggleFullscreen();

// Opens the sound device and hands it to the audio layer (audio_backend.h). Without one the
// game plays on silently, told once on stderr; returns whether a device is open.
bool OpenAudioDevice();
// Starts opening the sound device beside the rest of start-up where the machine allows it (a
// device can take a tenth of a second to answer, or to fail); the next OpenAudioDevice waits
// for it and hands it over. Where nothing can run alongside, OpenAudioDevice does it all.
void StartOpeningAudioDevice();

// Closes the window and the device; Init may be called again afterwards.
void Shutdown();

// The per-user data folder, created when absent; "" when the system has none.
std::string UserDataFolder();

}  // namespace Ostrel::Platform::Backend
