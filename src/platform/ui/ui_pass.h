// Turns the scene's canvases into screen quads (pixels, origin bottom-left): canvases by sort
// order, elements in hierarchy order so later siblings cover earlier ones. Images are tinted by
// their colour and, on a button, by the button's tint, and cut to their fill amount; texts are
// laid out from the font atlas inside their rectangles.
#pragma once

#include <vector>

#include "platform/core/node.h"
#include "platform/render/frame_objects.h"
#include "platform/render/quad_batch.h"
#include "platform/ui/font_atlas.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_box.h"

namespace Ostrel::Platform {

class Canvas;
class Image;
class Text;

class UiPass {
 public:
  void Build(const FrameObjects& objects, UiAtlas& atlas, const FontAtlas& font, QuadBatch& out);

 private:
  // The walk carries each node's frame and nearest canvas down, so no element works out its
  // ancestors' layout again.
  struct Place {
    UiFrame frame;
    const Canvas* canvas = nullptr;
  };
  void Walk(const Node& node, const Place& place, UiAtlas& atlas, const FontAtlas& font,
            QuadBatch& out);
  void AddImage(const Node& node, const UiFrame& frame, const Image& image, UiAtlas& atlas,
                QuadBatch& out);
  void AddText(const Place& place, const Text& text, UiAtlas& atlas, const FontAtlas& font,
               QuadBatch& out);

  std::vector<std::pair<int, const Node*>> canvases_;
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace Ostrel::Platform
