// Routes pointer input to the UI and answers the pointer-over-control test. One EventSystem
// lives in each scene that has UI; the app puts EventSystem::Process in the frame loop's
// beforeUpdates hook, right after Input::BeginFrame has taken the frame's snapshot. Nothing
// here reads the game clock, so the UI keeps working while the time scale is 0.
//
// What the pointer hits: the top-most element under it that receives pointer input (a Button,
// Slider or Joystick that is active and enabled, or a Text / Image marked raycastTarget), on
// nodes active in the hierarchy. Canvases with a higher sort order are above; within a sort
// order, later in hierarchy order is above. A hit passes up to the nearest control on the
// element or its ancestors, so a label or image inside a button presses the button.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace Ostrel::Platform {

class PointerControl;

class EventSystem : public Script {
 public:
  EventSystem();
  EventSystem(const EventSystem& other);
  ~EventSystem() override;

  // The most recently enabled event system still live; nullptr when there is none.
  static EventSystem* Current();

  // The frame loop's entry: presses, releases and drags of this frame go to the scene's
  // event system, if it has one that is active and enabled.
  static void Process(Scene& scene);

  // True when that finger is down (or lifted this frame) over an element that receives
  // pointer input.
  bool IsFingerOverControl(int fingerId) const;
  // The top-most element under a screen position (pixels, origin bottom-left), or nullptr.
  Node* Raycast(glm::vec2 screenPosition) const;

  // Centre of a node's drawn rectangle in screen pixels: where a scripted tap presses it.
  static glm::vec2 ScreenCenterOf(const Node* node);

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Dispatch();

  std::vector<int> heldFingers_;            // reused by every Dispatch
  mutable std::vector<Node*> canvasTrees_;  // reused by every Raycast
};

}  // namespace Ostrel::Platform
