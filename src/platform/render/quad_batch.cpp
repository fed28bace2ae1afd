#include "platform/render/quad_batch.h"

namespace Ostrel::Platform {

void QuadBatch::Add(const std::array<glm::vec3, 4>& corners, const AtlasRegion& region,
                    const Color& color, float radialFill) {
  if (color.a <= 0.0f) return;
  const glm::vec4 c(color.r, color.g, color.b, color.a);
  const std::array<glm::vec2, 4> uv = {glm::vec2(region.uv0.x, region.uv1.y), region.uv1,
                                       glm::vec2(region.uv1.x, region.uv0.y), region.uv0};
  const std::array<glm::vec2, 4> local = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1),
                                          glm::vec2(0, 1)};
  for (int i : {0, 1, 2, 0, 2, 3})
    vertices_.push_back({corners[i], uv[i], c, local[i], radialFill});
}

void QuadBatch::AddRect(glm::vec2 min, glm::vec2 max, const AtlasRegion& region, const Color& color,
                        float radialFill) {
  Add({glm::vec3(min, 0.0f), glm::vec3(max.x, min.y, 0.0f), glm::vec3(max, 0.0f),
       glm::vec3(min.x, max.y, 0.0f)},
      region, color, radialFill);
}

}  // namespace Ostrel::Platform
