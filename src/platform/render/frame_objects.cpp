#include "platform/render/frame_objects.h"

#include <type_traits>
#include <typeinfo>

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

// Adds c to out when it is exactly a T: one type comparison instead of a dynamic_cast per kind.
template <class T>
bool Take(const std::type_info& type, Component* c, std::vector<T*>& out) {
  static_assert(std::is_final_v<T>, "an exact type match needs a class nothing derives from");
  if (type != typeid(T)) return false;
  out.push_back(static_cast<T*>(c));
  return true;
}

}  // namespace

void FrameObjects::Gather(const Scene& scene) {
  cameras.clear();
  renderers.clear();
  posed.clear();
  shadowCasters.clear();
  sprites.clear();
  labels.clear();
  effects.clear();
  canvases.clear();
  for (const auto& root : scene.Roots()) Walk(*root, false);
}

void FrameObjects::Walk(const Node& node, bool inCanvas) {
  if (!node.ActiveInTree()) return;
  bool canvas = false;
  for (const auto& owned : node.Components()) {
    Component* c = owned.get();
    const std::type_info& type = typeid(*c);
    if (type == typeid(Canvas)) {
      if (!inCanvas && !canvas) canvases.push_back(static_cast<Canvas*>(c));
      canvas = true;
      continue;
    }
    Take(type, c, renderers) || Take(type, c, shadowCasters) || Take(type, c, posed) ||
        Take(type, c, sprites) || Take(type, c, labels) || Take(type, c, effects) ||
        Take(type, c, cameras);
  }
  // Only flagged children are active here (this node is); once all of them are seen the rest
  // are inactive, and a pool's holder of unused copies is passed over without a visit.
  int left = node.ActiveChildCount();
  for (int i = 0; left > 0 && i < node.ChildCount(); ++i) {
    const Node& child = *node.GetChild(i);
    if (!child.ActiveFlag()) continue;
    --left;
    Walk(child, inCanvas || canvas);
  }
}

}  // namespace Ostrel::Platform
