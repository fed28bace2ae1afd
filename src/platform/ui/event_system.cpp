#include "platform/ui/event_system.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <optional>

#include "platform/core/services.h"
#include "platform/device/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/receiver_link.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_pointer_control.h"

namespace Ostrel::Platform {
namespace {
// Fingers a phone tracks at once; more only grow the list once.
constexpr std::size_t kFingerRoom = 10;
// Deepest nesting of a canvas the hierarchy comparison looks at.
constexpr std::size_t kMaxDepth = 32;

// Event systems in existence, in any scene: with just one, the one in charge is the only one a
// scene search could find.
std::atomic<int> systemsInExistence{0};

struct InCharge {
  EventSystem* system = nullptr;
};

EventSystem*& InChargeSlot() {
  return CurrentServices().Get<InCharge>(Services::Slot::UiEvents).system;
}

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

// A node's layout frame, worked out from its parent's the first time it is needed: most nodes
// of a canvas tree receive no pointer, and neither do their children.
class LazyFrame {
 public:
  LazyFrame(const Node& node, const LazyFrame* parent) : node_(node), parent_(parent) {}
  const UiFrame& Get() const {
    if (!frame_) frame_ = parent_ ? parent_->Get().Child(&node_) : UiFrame::Of(&node_);
    return *frame_;
  }

 private:
  const Node& node_;
  const LazyFrame* parent_;
  mutable std::optional<UiFrame> frame_;
};

// Walks active nodes in hierarchy order; a later hit in the same or a higher sort order is on
// top of the earlier ones. n must be active; children are tested before the call, since most of
// a scene's nodes are pooled and inactive. parent is the frame of n's parent (none for a root).
void Search(Node& n, const LazyFrame* parent, int sortOrder, glm::vec2 p, Hit& best) {
  const LazyFrame frame(n, parent);
  if (const Canvas* c = CanvasOf(n)) sortOrder = c->SortOrder();
  if (sortOrder >= best.sortOrder && ReceivesPointer(n) && frame.Get().ScreenRect().Contains(p))
    best = {&n, sortOrder};
  const int count = n.ChildCount();
  for (int i = 0; i < count; ++i)
    if (Node* child = n.GetChild(i); child->ActiveInTree())
      Search(*child, &frame, sortOrder, p, best);
}

// A component that would take the pointer if its node is active.
bool TakesPointer(const ReceiverLink& link) {
  if (const Graphic* g = link.GraphicOwner()) return g->RaycastTarget();
  return link.ControlOwner()->Enabled();
}

// True when a raycast searches the node's canvas tree: its outermost canvas is live.
bool InSearchedTree(const Node& n) {
  const Node* root = nullptr;
  for (const Node* up = &n; up; up = up->Parent())
    if (CanvasOf(*up)) root = up;
  if (!root) return false;
  const std::vector<Canvas*>& live = Canvas::Live();
  return std::any_of(root->Components().begin(), root->Components().end(), [&](const auto& c) {
    const Canvas* canvas = c->AsCanvas();
    return canvas && std::find(live.begin(), live.end(), canvas) != live.end();
  });
}

// Sibling indices from the root down, for comparing places in the hierarchy.
void PathOf(const Node* n, std::array<int, kMaxDepth>& path, std::size_t& depth) {
  depth = 0;
  for (; n && depth < kMaxDepth; n = n->Parent()) path[depth++] = n->SiblingIndex();
  std::reverse(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth));
}

bool HierarchyBefore(const Node* a, const Node* b) {
  std::array<int, kMaxDepth> pa{}, pb{};
  std::size_t da = 0, db = 0;
  PathOf(a, pa, da);
  PathOf(b, pb, db);
  return std::lexicographical_compare(pa.begin(), pa.begin() + static_cast<std::ptrdiff_t>(da),
                                      pb.begin(), pb.begin() + static_cast<std::ptrdiff_t>(db));
}

PointerControl* ControlOf(Node* n) {
  for (; n; n = n->Parent())
    if (auto* c = n->GetComponent<PointerControl>(); c && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

}  // namespace

EventSystem::EventSystem() {
  ++systemsInExistence;
}

EventSystem::EventSystem(const EventSystem& other) : Script(other) {
  ++systemsInExistence;
}

EventSystem::~EventSystem() {
  --systemsInExistence;
  if (InChargeSlot() == this) InChargeSlot() = nullptr;
}

EventSystem* EventSystem::Current() {
  return InChargeSlot();
}

void EventSystem::OnActivate() {
  InChargeSlot() = this;
  heldFingers_.reserve(kFingerRoom);
  canvasTrees_.reserve(kFingerRoom);
}

void EventSystem::OnDeactivate() {
  if (InChargeSlot() == this) InChargeSlot() = nullptr;
}

void EventSystem::Process(Scene& scene) {
  // Without events or held fingers a dispatch does nothing; skip the scene-wide lookup.
  if (Input::FrameEvents().empty() && PointerCapture::Empty()) return;
  // A finger held down asks every frame; the only event system there is needs no search.
  EventSystem* es = InChargeSlot();
  if (!es || systemsInExistence != 1 || es->GetNode()->GetScene() != &scene)
    es = scene.FindScript<EventSystem>();
  if (es && es->IsActiveAndEnabled()) es->Dispatch();
}

Node* EventSystem::Raycast(glm::vec2 screenPosition) const {
  const Node* self = GetNode();
  if (!self) return nullptr;
  // Only canvas trees hold UI; the outermost live canvases of this scene, in hierarchy order.
  std::vector<Node*>& trees = canvasTrees_;
  trees.clear();
  for (Canvas* canvas : Canvas::Live()) {
    Node* n = canvas->GetNode();
    if (n->GetScene() == self->GetScene() && !CanvasOf(n->Parent())) trees.push_back(n);
  }
  std::sort(trees.begin(), trees.end(), HierarchyBefore);
  Hit best;
  for (Node* tree : trees) Search(*tree, nullptr, 0, screenPosition, best);
  return best.node;
}

// Raycast(position) != nullptr, found without walking the canvas trees: any element that takes
// the pointer will do, so only the components that can take it are looked at, and the frame of
// each is worked out the same way the tree walk does.
bool EventSystem::IsFingerOverControl(int fingerId) const {
  const Input::Touch* t = Input::FindTouch(fingerId);
  const Node* self = GetNode();
  if (!t || !self) return false;
  for (const ReceiverLink* link = ReceiverLink::First(); link; link = link->Next()) {
    if (!TakesPointer(*link)) continue;
    const Component* owner = link->GraphicOwner();
    if (!owner) owner = link->ControlOwner();
    const Node* n = owner->GetNode();
    if (n && n->ActiveInTree() && n->GetScene() == self->GetScene() && InSearchedTree(*n) &&
        ScreenRectOf(n).Contains(t->position))
      return true;
  }
  return false;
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
  PointerCapture::Fingers(heldFingers_);
  for (int finger : heldFingers_) {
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
