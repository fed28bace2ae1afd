#include "platform/event_system.h"

#include <climits>

#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/ui_graphic.h"
#include "platform/ui_pointer_control.h"

namespace Ostrel::Platform {
namespace {

EventSystem* g_current = nullptr;

bool ReceivesPointer(const Node& n) {
  for (const auto& c : n.Components()) {
    if (const Graphic* g = c->AsGraphic(); g && g->RaycastTarget()) return true;
    if (const PointerControl* p = c->AsPointerControl(); p && p->Enabled()) return true;
  }
  return false;
}

const Canvas* CanvasOf(const Node& n) {
  for (const auto& c : n.Components())
    if (const Canvas* canvas = c->AsCanvas()) return canvas;
  return nullptr;
}

struct Hit {
  Node* node = nullptr;
  int sortOrder = INT_MIN;
};

// Walks active nodes in hierarchy order; a later hit in the same or a higher sort order is on
// top of the earlier ones. n must be active; children are tested before the call, since most of
// a scene's nodes are pooled and inactive.
void Search(Node& n, int sortOrder, glm::vec2 p, Hit& best) {
  if (const Canvas* c = CanvasOf(n)) sortOrder = c->SortOrder();
  if (sortOrder >= best.sortOrder && ReceivesPointer(n) && ScreenRectOf(&n).Contains(p))
    best = {&n, sortOrder};
  const int count = n.ChildCount();
  for (int i = 0; i < count; ++i)
    if (Node* child = n.GetChild(i); child->ActiveInHierarchy()) Search(*child, sortOrder, p, best);
}

PointerControl* ControlOf(Node* n) {
  for (; n; n = n->Parent())
    if (auto* c = n->GetComponent<PointerControl>(); c && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

}  // namespace

EventSystem::~EventSystem() {
  if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::Current() {
  return g_current;
}

void EventSystem::OnEnable() {
  g_current = this;
}

void EventSystem::OnDisable() {
  if (g_current == this) g_current = nullptr;
}

void EventSystem::Process(Scene& scene) {
  // Without events or held fingers a dispatch does nothing; skip the scene-wide lookup.
  if (Input::FrameEvents().empty() && PointerCapture::Empty()) return;
  EventSystem* es = scene.FindObjectOfType<EventSystem>();
  if (es && es->IsActiveAndEnabled()) es->Dispatch();
}

Node* EventSystem::Raycast(glm::vec2 screenPosition) const {
  Hit best;
  if (const Node* self = GetNode())
    for (const auto& root : self->GetScene()->Roots())
      if (root->ActiveInHierarchy()) Search(*root, 0, screenPosition, best);
  return best.node;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
  const Input::Touch* t = Input::FindTouch(fingerId);
  return t && Raycast(t->position);
}

glm::vec2 EventSystem::ScreenCenterOf(const Node* node) {
  return ScreenRectOf(node).Center();
}

void EventSystem::Dispatch() {
  for (const Input::PointerEvent& e : Input::FrameEvents()) {
    if (e.kind == Input::PointerEventKind::Down) {
      if (PointerControl* c = ControlOf(Raycast(e.position))) {
        PointerCapture::Set(e.fingerId, c);
        c->OnPointerDown(e.position);
      }
    } else if (PointerControl* c = PointerCapture::Release(e.fingerId)) {
      c->OnPointerUp(ControlOf(Raycast(e.position)) == c);
    }
  }
  for (int finger : PointerCapture::Fingers()) {
    PointerControl* c = PointerCapture::Get(finger);
    const Input::Touch* t = Input::FindTouch(finger);
    if (!c) continue;
    if (!t) {
      // The finger vanished without a release (input reset, lost window focus).
      PointerCapture::Release(finger);
      c->OnPointerUp(false);
    } else if (t->phase == Input::TouchPhase::Moved) {
      c->OnDrag(t->position);
    }
  }
}

}  // namespace Ostrel::Platform
