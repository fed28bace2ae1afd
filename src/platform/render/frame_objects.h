// What drawing a frame reads from the scene, gathered in one walk over the active hierarchy,
// each list in hierarchy order. One walk instead of one per kind: a large scene's nodes are
// fetched once a frame, not once per kind. A component is matched by its exact type, which is
// why these classes are final; what each type is, is remembered, so thousands of components a
// frame cost a table look-up each instead of a name comparison per kind.
#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/world_poses.h"

namespace Ostrel::Platform {

class Camera;
class Canvas;
class ParticleSystem;
class PosedMesh;
class Renderer;
class ShadowCaster;
class SpriteRenderer;
class TextLabel;

struct FrameObjects {
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<PosedMesh*> posed;
  std::vector<ShadowCaster*> shadowCasters;
  // For each caster, the first Renderer on its node (its GetComponent<Renderer>), or null.
  std::vector<const Renderer*> shadowBodies;
  std::vector<SpriteRenderer*> sprites;
  std::vector<TextLabel*> labels;
  std::vector<ParticleSystem*> effects;
  // Canvases not inside another canvas (those draw with the one around them).
  std::vector<Canvas*> canvases;
  // Where the gathered objects are, asked while drawing; each Gather forgets the last frame's.
  WorldPoses poses;

  // Refills every list from the scene's active objects, keeping the storage.
  void Gather(const Scene& scene);

 private:
  enum class Kind : std::uint8_t {
    Other,
    Canvas,
    Renderer,
    ShadowCaster,
    Posed,
    Sprite,
    Label,
    Effect,
    Camera
  };
  struct KnownType {
    const std::type_info* type = nullptr;
    Kind kind = Kind::Other;
  };

  static Kind Classify(const std::type_info& type);
  Kind KindOf(const std::type_info& type);
  void Walk(const Node& node, bool inCanvas);

  // Open addressing by the type_info's address; far more slots than component types.
  std::array<KnownType, 512> kinds_{};
};

}  // namespace Ostrel::Platform
