/*
 * Collects raw finger and mouse events between frames and turns them into a snapshot that stays
 * fixed until the next BeginFrame. The feed functions change only the raw half of one shared
 * State: the finger list, the pending events and the mouse position. BeginFrame derives the
 * touches, frame events and frame mouse position from it, and the queries read only those. A held
 * mouse button is kept as a finger marked fromMouse, so both kinds of input take the same path.
 */
#include "platform/device/input.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/fail.h"

namespace Ostrel::Platform::Input {
namespace {

// An entry outlives its release: it stays listed until BeginFrame has reported it as Ended, and is
// erased one frame later.
struct Finger {
  int id = 0;
  glm::vec2 position{0.0f};
  bool fromMouse = false;
  bool began = true;   // not yet reported as Began
  bool moved = false;  // moved since the last report
  bool ended = false;  // lifted
  bool endReported = false;
};

struct State {
  // Raw, fed between frames.
  std::vector<Finger> fingers;
  std::vector<PointerEvent> pendingEvents;
  glm::vec2 mousePosition{0.0f};
  // This frame's snapshot.
  std::vector<Touch> touches;
  std::vector<PointerEvent> frameEvents;
  glm::vec2 frameMousePosition{0.0f};
};

State& S() {
  static State state;
  return state;
}

// Skips lifted entries, because one id can be listed twice: the old press still waiting for its
// Ended report, and the new one.
Finger* LiveFinger(int id) {
  for (Finger& f : S().fingers)
    if (f.id == id && !f.ended) return &f;
  return nullptr;
}

Finger* LiveMouseFinger() {
  for (Finger& f : S().fingers)
    if (f.fromMouse && !f.ended) return &f;
  return nullptr;
}

bool AnyLiveRealFinger() {
  return std::any_of(S().fingers.begin(), S().fingers.end(),
                     [](const Finger& f) { return !f.fromMouse && !f.ended; });
}

void Lift(Finger& f, glm::vec2 position) {
  f.position = position;
  f.ended = true;
  S().pendingEvents.push_back({f.id, position, PointerEventKind::Up});
}

// The push_back may reallocate the list, so a Finger pointer obtained before this call must not be
// used after it.
void Press(int id, glm::vec2 position, bool fromMouse) {
  if (Finger* old = LiveFinger(id)) Lift(*old, old->position);
  Finger f;
  f.id = id;
  f.position = position;
  f.fromMouse = fromMouse;
  S().fingers.push_back(f);
  S().pendingEvents.push_back({id, position, PointerEventKind::Down});
}

void Move(Finger* f, glm::vec2 position) {
  if (!f || f->position == position) return;
  f->position = position;
  f->moved = true;
}

}  // namespace

bool GetMouseButton(int button) {
  if (button != 0) return false;
  return std::any_of(S().touches.begin(), S().touches.end(),
                     [](const Touch& t) { return t.phase != TouchPhase::Ended; });
}

glm::vec2 MousePosition() {
  return S().touches.empty() ? S().frameMousePosition : S().touches.front().position;
}

int TouchCount() {
  return static_cast<int>(S().touches.size());
}

Touch GetTouch(int index) {
  if (index < 0 || index >= TouchCount())
    Fail(std::out_of_range("GetTouch(" + std::to_string(index) + ") with " +
                           std::to_string(TouchCount()) + " touches"));
  return S().touches[static_cast<size_t>(index)];
}

// After a quick re-press the id is listed first as Ended, then as live, so the search goes on past
// an Ended match. The pointer leads into the snapshot and is good only until the next BeginFrame
// or Reset.
const Touch* FindTouch(int fingerId) {
  const Touch* found = nullptr;
  for (const Touch& t : S().touches) {
    if (t.fingerId != fingerId) continue;
    found = &t;
    if (t.phase != TouchPhase::Ended) break;  // a finger re-pressed this frame wins
  }
  return found;
}

std::span<const PointerEvent> FrameEvents() {
  return S().frameEvents;
}

// The mouse finger is lifted first, at the mouse's last position, so its Up event comes before the
// new finger's Down.
void FingerDown(int fingerId, glm::vec2 position) {
  // A real finger takes over from the mouse.
  if (Finger* m = LiveMouseFinger()) Lift(*m, S().mousePosition);
  Press(fingerId, position, false);
}

void FingerMove(int fingerId, glm::vec2 position) {
  Finger* f = LiveFinger(fingerId);
  // A real finger may share the mouse's id 0, so the id alone does not show whose press this is.
  if (f && !f->fromMouse) Move(f, position);
}

void FingerUp(int fingerId, glm::vec2 position) {
  Finger* f = LiveFinger(fingerId);
  if (f && !f->fromMouse) Lift(*f, position);
}

void MouseMove(glm::vec2 position) {
  // Stored even with no button held, since MousePosition falls back on it when there are no
  // touches.
  S().mousePosition = position;
  Move(LiveMouseFinger(), position);
}

void MouseDown(glm::vec2 position) {
  S().mousePosition = position;
  if (!AnyLiveRealFinger() && !LiveMouseFinger()) Press(kMouseFingerId, position, true);
}

void MouseUp(glm::vec2 position) {
  S().mousePosition = position;
  if (Finger* m = LiveMouseFinger()) Lift(*m, position);
}

// A tap pressed and lifted between two frames shows as Began in the first call and as Ended in the
// second; the third erases it.
void BeginFrame() {
  State& s = S();
  std::erase_if(s.fingers, [](const Finger& f) { return f.endReported; });
  s.touches.clear();
  for (Finger& f : s.fingers) {
    TouchPhase phase;
    // Tested before ended, or such a tap would never be seen as Began.
    if (f.began) {
      phase = TouchPhase::Began;
      f.began = false;
    } else if (f.ended) {
      phase = TouchPhase::Ended;
      f.endReported = true;
    } else {
      phase = f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    f.moved = false;
    s.touches.push_back({f.id, f.position, phase});
  }
  // Unlike the touches, the events are not spread out: a quick tap's Down and Up both arrive in
  // this frame. After the swap the pending list holds the previous frame's events, hence the
  // clear.
  s.frameEvents.swap(s.pendingEvents);
  s.pendingEvents.clear();
  s.frameMousePosition = s.mousePosition;
}

void Reset() {
  S() = State{};
}

}  // namespace Ostrel::Platform::Input
