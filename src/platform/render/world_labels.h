// The scene's world-space sprites and text labels as quads that face the camera: centred on
// their node, sized by the node's scale (a sprite one unit high with the image's aspect, a
// label one font size per line).
#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/frame_objects.h"
#include "platform/render/quad_batch.h"
#include "platform/ui/font_atlas.h"
#include "platform/ui/ui_atlas.h"

namespace Ostrel::Platform {

class SpriteRenderer;
class TextLabel;

class WorldLabels {
 public:
  void Build(const FrameObjects& objects, const Camera& camera, UiAtlas& atlas,
             const FontAtlas& font, QuadBatch& out);

 private:
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace Ostrel::Platform
