// Pointer input: the primary button, the pointer position and the touches with their finger
// ids. The app (or a scripted run) feeds raw events at any time; BeginFrame, called once per
// frame before the game runs, turns them into this frame's snapshot, so every query within a
// frame sees the same state.
//
// Positions are pixels with the origin at the bottom-left of the screen.
// The mouse acts as touch finger 0 while its left button is held and no real finger is down,
// so the game plays with a mouse. Touch screens also send synthesised mouse events; those
// arrive while a finger is down and are ignored, so one press never counts twice.
#pragma once

#include <glm/vec2.hpp>
#include <span>

namespace Ostrel::Platform::Input {

inline constexpr int kMouseFingerId = 0;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

enum class PointerEventKind { Down, Up };

// One press or release since the previous frame, in the order they happened.
struct PointerEvent {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  PointerEventKind kind = PointerEventKind::Down;
};

// --- this frame's state ---
// Button 0 is held while the left mouse button or any finger is down; other buttons never are.
bool GetMouseButton(int button);
// The first touch's position while there are touches, else the mouse's last position.
glm::vec2 MousePosition();
// Every finger down this frame, plus those lifted since the previous frame (phase Ended), in
// the order they went down. A finger pressed and lifted within one frame shows as Began, then
// as Ended in the next frame.
int TouchCount();
Touch GetTouch(int index);             // throws std::out_of_range for a bad index
const Touch* FindTouch(int fingerId);  // nullptr when that finger is not in this frame's list
std::span<const PointerEvent> FrameEvents();

// --- feed ---
// Pressing a finger id that is still down first lifts it (a lost release is not fatal).
void FingerDown(int fingerId, glm::vec2 position);
void FingerMove(int fingerId, glm::vec2 position);
void FingerUp(int fingerId, glm::vec2 position);
void MouseMove(glm::vec2 position);
void MouseDown(glm::vec2 position);  // left button
void MouseUp(glm::vec2 position);

void BeginFrame();
// No fingers, no events, the mouse released at the origin (tests).
void Reset();

}  // namespace Ostrel::Platform::Input
