/*
 * Turns quads into six vertices each for a single draw, and tests whether quads already gathered
 * cover a rectangle. HidesRect reads corners back by their place in the six, so it depends on the
 * order in which Add writes them.
 */
#include "platform/render/quad_batch.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Ostrel::Platform {

void QuadBatch::Add(const std::array<glm::vec3, 4>& corners, const AtlasRegion& region,
                    const Color& color, float radialFill) {
  // A fully transparent quad adds nothing, so QuadCount need not rise with each call.
  if (color.a <= 0.0f) return;
  const glm::vec4 c(color.r, color.g, color.b, color.a);
  const std::array<glm::vec2, 4> uv = {glm::vec2(region.uv0.x, region.uv1.y), region.uv1,
                                       glm::vec2(region.uv1.x, region.uv0.y), region.uv0};
  const std::array<glm::vec2, 4> local = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1),
                                          glm::vec2(0, 1)};
  // Two triangles sharing the diagonal from corner 0 to corner 2; corner 3 appears only as the
  // last vertex, index 5.
  for (int i : {0, 1, 2, 0, 2, 3})
    vertices_.push_back({corners[i], uv[i], c, local[i], radialFill});
}

bool QuadBatch::HidesRect(std::size_t firstQuad, glm::vec2 min, glm::vec2 max,
                          const UiAtlas& atlas) const {
  for (std::size_t q = firstQuad; q < QuadCount(); ++q) {
    const QuadVertex* v = &vertices_[q * 6];
    // Corners 0, 1, 2 and 3 (vertices 0, 1, 2 and 5) of an axis-aligned rectangle over it.
    const glm::vec3 c0 = v[0].position, c1 = v[1].position, c2 = v[2].position, c3 = v[5].position;
    // The edges must line up exactly; a rotated or skewed quad is passed over even if it would
    // cover the rectangle.
    if (c0.y != c1.y || c1.x != c2.x || c2.y != c3.y || c3.x != c0.x) continue;
    // A quad from (0,0) to (10,10) covers 2..8 on both axes, but not 2..12, since 10 < 12. Taking
    // min and max of opposite corners lets mirrored quads count too.
    if (std::min(c0.x, c2.x) > min.x || std::max(c0.x, c2.x) < max.x ||
        std::min(c0.y, c2.y) > min.y || std::max(c0.y, c2.y) < max.y)
      continue;
    bool plain = true;
    glm::vec2 uvMin = v[0].uv, uvMax = v[0].uv;
    for (int i = 0; i < 6; ++i) {
      plain = plain && v[i].color.a == 1.0f && v[i].radialFill < 0.0f && v[i].position.z == 0.0f;
      uvMin = glm::min(uvMin, v[i].uv);
      uvMax = glm::max(uvMax, v[i].uv);
    }
    // One quad must cover the rectangle by itself; several that cover it only together do not
    // count.
    if (plain && atlas.Opaque(uvMin, uvMax)) return true;
  }
  return false;
}

void QuadBatch::AddRect(glm::vec2 min, glm::vec2 max, const AtlasRegion& region, const Color& color,
                        float radialFill) {
  Add({glm::vec3(min, 0.0f), glm::vec3(max.x, min.y, 0.0f), glm::vec3(max, 0.0f),
       glm::vec3(min.x, max.y, 0.0f)},
      region, color, radialFill);
}

}  // namespace Ostrel::Platform
