#include "platform/render/renderer.h"

#include "platform/core/node.h"

namespace Ostrel::Platform {

bool Renderer::IsVisible() const {
  return enabled_ && GetNode() && GetNode()->ActiveInHierarchy();
}

float Renderer::GetFloat(std::string_view property) const {
  const int id = PropertyId(property);
  if (overrides_.Has(property) || !material_) return overrides_.GetFloat(id);
  return material_->Parameters().GetFloat(id);
}

Color Renderer::GetColor(std::string_view property) const {
  const int id = PropertyId(property);
  if (overrides_.Has(property) || !material_) return overrides_.GetColor(id);
  return material_->Parameters().GetColor(id);
}

void Renderer::Describe(FieldList<Renderer>& f) {
  f.Field("enabled", &Renderer::enabled_)
      .Field("mesh", &Renderer::mesh_)
      .Field("material", &Renderer::material_);
}

}  // namespace Ostrel::Platform
