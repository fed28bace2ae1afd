/*
 * Walks each canvas's node tree and appends quads for its images and texts to the batch. Build
 * sorts the canvases, then Walk draws a node before its children, passing down the frame and
 * nearest canvas so that each step needs only its parent's result. AddImage and AddText turn one
 * component into quads in screen pixels. The canvas and glyph lists are members that are cleared
 * before use, so one UiPass cannot run two builds at once.
 */
#include "platform/ui/ui_pass.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Platform {
namespace {

Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

TextAlign Horizontal(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return TextAlign::Start;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TextAlign::End;
    default:
      return TextAlign::Center;
  }
}

// Vertical placement in y-up text space: upper texts hang from the top edge.
TextAlign Vertical(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return TextAlign::Start;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return TextAlign::End;
    default:
      return TextAlign::Center;
  }
}

const Canvas* OwnCanvas(const Node& node) {
  for (const auto& c : node.Components())
    if (const Canvas* canvas = c->AsCanvas()) return canvas;
  return nullptr;
}

float Pick(TextAlign align, float lo, float hi) {
  return align == TextAlign::Start ? lo : align == TextAlign::End ? hi : (lo + hi) * 0.5f;
}

}  // namespace

void UiPass::Build(const FrameObjects& objects, UiAtlas& atlas, const FontAtlas& font,
                   QuadBatch& out) {
  canvases_.clear();
  // Canvases inside a canvas draw with it, in hierarchy order.
  for (const Canvas* c : objects.canvases) canvases_.emplace_back(c->SortOrder(), c->GetNode());
  // Stable, so canvases with equal sort orders keep their order from objects.canvases.
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [order, node] : canvases_)
    Walk(*node, {UiFrame::Of(node), CanvasOf(node)}, atlas, font, out);
}

void UiPass::Walk(const Node& node, const Place& place, UiAtlas& atlas, const FontAtlas& font,
                  QuadBatch& out) {
  if (!node.ActiveInTree()) return;
  // The image goes first so that text on the same node lands on top of it.
  if (const auto* image = node.GetComponent<Image>())
    AddImage(node, place.frame, *image, atlas, out);
  if (const auto* text = node.GetComponent<Text>()) AddText(place, *text, atlas, font, out);
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.GetChild(i);
    if (!child.ActiveInTree()) continue;
    const Canvas* own = OwnCanvas(child);
    // A canvas on the child replaces the inherited one for the child and what lies below it.
    Walk(child, {place.frame.Child(&child), own ? own : place.canvas}, atlas, font, out);
  }
}

void UiPass::AddImage(const Node& node, const UiFrame& frame, const Image& image, UiAtlas& atlas,
                      QuadBatch& out) {
  Color color = image.GetColor();
  if (const auto* button = node.GetComponent<Button>()) color = Multiply(color, button->Tint());
  const UiRect rect = frame.ScreenRect();
  AtlasRegion region = atlas.SpriteRegion(image.GetSprite());
  glm::vec2 min = rect.min;
  glm::vec2 max = rect.Max();
  const float amount = image.FillAmount();
  // Stays negative unless the radial case below sets it to the fill amount.
  float radial = -1.0f;
  if (image.GetFillMethod() != FillMethod::None && amount < 1.0f) {
    if (amount <= 0.0f) return;
    switch (image.GetFillMethod()) {
      case FillMethod::Horizontal:
        // Rectangle and texture are cut by the same fraction, so the sprite is cropped, not
        // squeezed: 200 pixels wide at 0.25 draws the left 50 with the left quarter of the region.
        max.x = min.x + rect.size.x * amount;
        region.uv1.x = region.uv0.x + (region.uv1.x - region.uv0.x) * amount;
        break;
      case FillMethod::Vertical:  // from the bottom, where the image's last rows are
        max.y = min.y + rect.size.y * amount;
        // uv1.y is the bottom edge, so uv0.y moves towards it: with 0.2 and 0.6 at amount 0.25,
        // uv0.y becomes 0.5.
        region.uv0.y = region.uv1.y - (region.uv1.y - region.uv0.y) * amount;
        break;
      default:
        radial = amount;
        break;
    }
  }
  out.AddRect(min, max, region, color, radial);
}

void UiPass::AddText(const Place& place, const Text& text, UiAtlas& atlas, const FontAtlas& font,
                     QuadBatch& out) {
  if (text.GetText().empty()) return;
  const UiRect rect = place.frame.ScreenRect();
  const UiRect& layout = place.frame.rect;
  const Canvas* canvas = place.canvas;
  // Pixels per canvas unit with every scale on the way down applied.
  float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  // The canvas factor is only the fallback for a rectangle with no layout height. 90 pixels over
  // 60 units gives 1.5, so font size 40 is laid out at 60.
  if (layout.size.y > 0.0f) scale = rect.size.y / layout.size.y;
  const TextAlign h = Horizontal(text.Alignment());
  const TextAlign v = Vertical(text.Alignment());
  // The vertical edges are passed top first, because Start means the top there.
  const glm::vec2 origin(Pick(h, rect.min.x, rect.Max().x), Pick(v, rect.Max().y, rect.min.y));
  const float size = text.FontSize() * scale;
  glyphs_.clear();
  font.Layout(text.GetText(), size, h, v, glyphs_);
  // A line wider than its rectangle shrinks to fit rather than running off the screen.
  if (!glyphs_.empty() && rect.size.x > 0.0f) {
    float left = glyphs_.front().min.x, right = glyphs_.front().max.x;
    for (const PlacedGlyph& g : glyphs_) {
      left = std::min(left, g.min.x);
      right = std::max(right, g.max.x);
    }
    if (right - left > rect.size.x) {
      glyphs_.clear();
      // Takes width to grow in proportion to size: 300 pixels of glyphs in a 200 pixel rectangle
      // are laid out again at two thirds of the size.
      font.Layout(text.GetText(), size * rect.size.x / (right - left), h, v, glyphs_);
    }
  }
  for (const PlacedGlyph& g : glyphs_)
    out.AddRect(origin + g.min, origin + g.max, atlas.GlyphRegion(*g.glyph), text.GetColor());
}

}  // namespace Ostrel::Platform
