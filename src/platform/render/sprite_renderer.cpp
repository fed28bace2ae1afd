/*
 * Binds field names straight to the quad's private members, without going through its setters.
 */
#include "platform/render/sprite_renderer.h"

namespace Ostrel::Platform {

void SpriteRenderer::Describe(FieldList<SpriteRenderer>& f) {
  f.Field("enabled", &SpriteRenderer::enabled_)
      .Field("sprite", &SpriteRenderer::sprite_)
      .Field("color", &SpriteRenderer::color_);
}

}  // namespace Ostrel::Platform
