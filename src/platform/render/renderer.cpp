#include "platform/render/renderer.h"

#include "platform/core/node.h"
#include "platform/render/mesh_names.h"

namespace Ostrel::Platform {

bool Renderer::IsVisible() const {
  return enabled_ && GetNode() && GetNode()->ActiveInTree();
}

int Renderer::MeshId() const {
  if (meshId_ < 0) meshId_ = MeshNames::IdOf(mesh_);
  return meshId_;
}

float Renderer::GetFloat(int id) const {
  if (overrides_.Has(id) || !material_) return overrides_.GetFloat(id);
  return material_->Parameters().GetFloat(id);
}

Color Renderer::GetColor(int id) const {
  if (overrides_.Has(id) || !material_) return overrides_.GetColor(id);
  return material_->Parameters().GetColor(id);
}

void Renderer::Describe(FieldList<Renderer>& f) {
  f.Field("enabled", &Renderer::enabled_)
      .FieldAs<MeshNameCodec>("mesh", &Renderer::mesh_)
      .Field("material", &Renderer::material_);
}

}  // namespace Ostrel::Platform
