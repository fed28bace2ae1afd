/*
 * Turns the frame's sprites, then its labels, into camera-facing quads added to one batch. The
 * camera's axes are read once per build and shared by every quad; a node gives only its position
 * and scale, so turning it does not turn its quad.
 */
#include "platform/render/world_labels.h"

#include "platform/core/node.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"

namespace Ostrel::Platform {
namespace {

struct Billboard {
  glm::vec3 center;
  glm::vec3 right;
  glm::vec3 up;

  // Goes round the quad from (min, min) by way of (max, min); right and up already carry the
  // node's scale.
  std::array<glm::vec3, 4> Corners(glm::vec2 min, glm::vec2 max) const {
    return {center + right * min.x + up * min.y, center + right * max.x + up * min.y,
            center + right * max.x + up * max.y, center + right * min.x + up * max.y};
  }
};

// What every billboard of a frame turns to: the eye's axes.
struct Eye {
  glm::vec3 right;
  glm::vec3 up;
};

Billboard Facing(const Node& node, const Eye& eye, const WorldPoses& poses) {
  const glm::vec3 scale = poses.LossyScale(node);
  return {poses.Position(node), eye.right * scale.x, eye.up * scale.y};
}

}  // namespace

void WorldLabels::Build(const FrameObjects& objects, const Camera& camera, UiAtlas& atlas,
                        const FontAtlas& font, QuadBatch& out) {
  const Node& camNode = *camera.GetNode();
  const Eye eye{camNode.Right(), camNode.Up()};
  for (const SpriteRenderer* s : objects.sprites) {
    const Sprite* sprite = s->GetSprite();
    if (!s->Enabled() || !sprite || sprite->height <= 0) continue;
    // The height is fixed at 1, so a 128 by 64 image gets halfWidth 1 and a quad 2 wide; the
    // height check above prevents a division by zero.
    const float halfWidth =
        0.5f * static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    out.Add(
        Facing(*s->GetNode(), eye, objects.poses).Corners({-halfWidth, -0.5f}, {halfWidth, 0.5f}),
        atlas.SpriteRegion(sprite), s->GetColor());
  }
  for (const TextLabel* label : objects.labels) {
    if (label->GetText().empty()) continue;
    // One buffer serves the labels in turn: clearing drops the previous label's glyphs but keeps
    // the allocation.
    glyphs_.clear();
    font.Layout(label->GetText(), label->FontSize(), TextAlign::Center, TextAlign::Center, glyphs_);
    const Billboard b = Facing(*label->GetNode(), eye, objects.poses);
    for (const PlacedGlyph& g : glyphs_)
      out.Add(b.Corners(g.min, g.max), atlas.GlyphRegion(*g.glyph), label->GetColor());
  }
}

}  // namespace Ostrel::Platform
