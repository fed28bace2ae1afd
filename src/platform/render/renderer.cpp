/*
 * Answers what a renderer draws with, resolving each property from its own overrides first and
 * then from the shared material.
 */
#include "platform/render/renderer.h"

#include "platform/core/node.h"
#include "platform/render/mesh_names.h"

namespace Ostrel::Platform {

// A renderer without a node is not visible.
bool Renderer::IsVisible() const {
  return enabled_ && GetNode() && GetNode()->ActiveInTree();
}

int Renderer::MeshId() const {
  if (meshId_ < 0) meshId_ = MeshNames::IdOf(mesh_);
  return meshId_;
}

float Renderer::GetFloat(int id) const {
  float value = 0.0f;
  // An override of the other kind still wins: a colour set under this id reads as 0 here, and the
  // material is not asked.
  if (overrides_.FindFloat(id, value) || !material_) return value;
  return material_->Parameters().GetFloat(id);
}

Color Renderer::GetColor(int id) const {
  Color value{};
  if (overrides_.FindColor(id, value) || !material_) return value;
  return material_->Parameters().GetColor(id);
}

void Renderer::Describe(FieldList<Renderer>& f) {
  f.Field("enabled", &Renderer::enabled_)
      .FieldAs<MeshNameCodec>("mesh", &Renderer::mesh_)
      .Field("material", &Renderer::material_);
}

}  // namespace Ostrel::Platform
