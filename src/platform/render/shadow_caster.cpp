/*
 * Binds field names to the members holding the shadow's shape and darkness.
 */
#include "platform/render/shadow_caster.h"

namespace Ostrel::Platform {

void ShadowCaster::Describe(FieldList<ShadowCaster>& f) {
  f.Field("size", &ShadowCaster::size_).Field("opacity", &ShadowCaster::opacity_);
}

}  // namespace Ostrel::Platform
