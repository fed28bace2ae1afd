#include "platform/render/frame_objects.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/ask_memory.h"
#include "platform/core/node.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/posed_mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/ui/canvas.h"

namespace Ostrel::Platform {
namespace {

template <class T>
bool IsExactly(const std::type_info& type) {
  static_assert(std::is_final_v<T>, "an exact type match needs a class nothing derives from");
  return type == typeid(T);
}

template <class T>
void AppendAs(Component* c, std::vector<T*>& out) {
  out.push_back(static_cast<T*>(c));
}

// Once the node's own fields are in: the lists they point to.
void AskForLists(const Node& node) {
  if (!node.Components().empty()) Memory::AskFor(node.Components().data());
  if (!node.Children().empty()) Memory::AskFor(node.Children().data());
}

// Once its lists are in: the components.
void AskForComponents(const Node& node) {
  for (const auto& c : node.Components()) Memory::AskFor(c.get());
}

// A visit reads what a frame reads of a node (its flags, pose and the two lists), then the list
// of its components and each component's type, then the same for its children. Thousands of
// nodes a frame lie wherever they were allocated, so each of those reads would wait on the
// memory in turn. A walk over many children asks for the reads of those ahead of it, each at a
// distance where what it starts from has come in: the memory then fetches them side by side.
// Past the first, each step reads the child's flag, and a child that is not visited (a pooled
// copy) is asked for no more.
void AskAhead(const std::vector<std::unique_ptr<Node>>& children, std::size_t at) {
  const std::size_t count = children.size();
  const auto visited = [&](std::size_t distance) -> const Node* {
    if (at + distance >= count) return nullptr;
    const Node* child = children[at + distance].get();
    return child->ActiveFlag() ? child : nullptr;
  };
  if (at + 16 < count) children[at + 16]->AskForFrameReads();
  if (const Node* child = visited(8)) AskForLists(*child);
  if (const Node* child = visited(4)) {
    AskForComponents(*child);
    for (const auto& grandchild : child->Children()) grandchild->AskForFrameReads();
  }
  if (const Node* child = visited(2))
    for (const auto& grandchild : child->Children())
      if (grandchild->ActiveFlag()) AskForLists(*grandchild);
  if (const Node* child = visited(1))
    for (const auto& grandchild : child->Children())
      if (grandchild->ActiveFlag()) AskForComponents(*grandchild);
}

}  // namespace

FrameObjects::Kind FrameObjects::Classify(const std::type_info& type) {
  return IsExactly<Canvas>(type)           ? Kind::Canvas
         : IsExactly<Renderer>(type)       ? Kind::Renderer
         : IsExactly<ShadowCaster>(type)   ? Kind::ShadowCaster
         : IsExactly<PosedMesh>(type)      ? Kind::Posed
         : IsExactly<SpriteRenderer>(type) ? Kind::Sprite
         : IsExactly<TextLabel>(type)      ? Kind::Label
         : IsExactly<ParticleSystem>(type) ? Kind::Effect
         : IsExactly<Camera>(type)         ? Kind::Camera
                                           : Kind::Other;
}

FrameObjects::Kind FrameObjects::KindOf(const std::type_info& type) {
  // The same object is the same type. Two objects may still be one type (type_info's own
  // comparison, which compares names, says so), so the first sight of each asks it once.
  const auto hash = reinterpret_cast<std::uintptr_t>(&type) >> 4;
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    KnownType& slot = kinds_[(hash + i) % kinds_.size()];
    if (slot.type == &type) return slot.kind;
    if (slot.type) continue;
    slot = {&type, Classify(type)};
    return slot.kind;
  }
  return Classify(type);
}

void FrameObjects::Gather(const Scene& scene) {
  cameras.clear();
  renderers.clear();
  posed.clear();
  shadowCasters.clear();
  shadowBodies.clear();
  sprites.clear();
  labels.clear();
  effects.clear();
  canvases.clear();
  poses.Forget();
  for (const auto& root : scene.Roots()) Walk(*root, false);
}

void FrameObjects::Walk(const Node& node, bool inCanvas) {
  if (!node.ActiveInTree()) return;
  bool canvas = false;
  const Renderer* body = nullptr;
  for (const auto& owned : node.Components()) {
    Component* c = owned.get();
    switch (KindOf(typeid(*c))) {
      case Kind::Canvas:
        if (!inCanvas && !canvas) canvases.push_back(static_cast<Canvas*>(c));
        canvas = true;
        break;
      case Kind::Renderer:
        AppendAs(c, renderers);
        if (!body) body = renderers.back();
        break;
      case Kind::ShadowCaster:
        AppendAs(c, shadowCasters);
        break;
      case Kind::Posed:
        AppendAs(c, posed);
        break;
      case Kind::Sprite:
        AppendAs(c, sprites);
        break;
      case Kind::Label:
        AppendAs(c, labels);
        break;
      case Kind::Effect:
        AppendAs(c, effects);
        break;
      case Kind::Camera:
        AppendAs(c, cameras);
        break;
      case Kind::Other:
        break;
    }
  }
  if (shadowBodies.size() < shadowCasters.size()) shadowBodies.resize(shadowCasters.size(), body);
  // Only flagged children are active here (this node is); once all of them are seen the rest
  // are inactive, and a pool's holder of unused copies is passed over without a visit.
  const auto& children = node.Children();
  const int count = static_cast<int>(children.size());
  int left = node.ActiveChildCount();
  for (int i = 0; left > 0 && i < count; ++i) {
    AskAhead(children, static_cast<std::size_t>(i));
    const Node& child = *children[static_cast<std::size_t>(i)];
    if (!child.ActiveFlag()) continue;
    --left;
    Walk(child, inCanvas || canvas);
  }
}

}  // namespace Ostrel::Platform
