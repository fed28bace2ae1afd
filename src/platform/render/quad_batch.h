// Textured, tinted quads gathered on the CPU for one draw call: UI images and glyphs, and the
// camera-facing sprites and labels in the world. Each vertex also carries its place inside its
// quad (0..1) and the radial fill amount, so a clockwise fill is cut in the fragment shader
// without breaking the batch.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/color.h"
#include "platform/ui/ui_atlas.h"

namespace Ostrel::Platform {

struct QuadVertex {
  glm::vec3 position{0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
  glm::vec2 local{0.0f};
  float radialFill = -1.0f;  // below 0: no radial cut
};

class QuadBatch {
 public:
  // Corners go bottom-left, bottom-right, top-right, top-left; the region's top edge (uv0.y)
  // maps to the top corners.
  void Add(const std::array<glm::vec3, 4>& corners, const AtlasRegion& region, const Color& color,
           float radialFill = -1.0f);
  // An axis-aligned rectangle in the z = 0 plane.
  void AddRect(glm::vec2 min, glm::vec2 max, const AtlasRegion& region, const Color& color,
               float radialFill = -1.0f);

  // True when a quad from `firstQuad` on paints every pixel of [min, max] opaquely: a rectangle
  // covering it, of alpha 1 and no radial cut, drawn from an opaque part of the atlas, so
  // blending leaves nothing of what lies beneath.
  bool HidesRect(std::size_t firstQuad, glm::vec2 min, glm::vec2 max, const UiAtlas& atlas) const;

  void Clear() { vertices_.clear(); }
  const std::vector<QuadVertex>& Vertices() const { return vertices_; }  // six per quad
  std::size_t QuadCount() const { return vertices_.size() / 6; }

 private:
  std::vector<QuadVertex> vertices_;
};

}  // namespace Ostrel::Platform
