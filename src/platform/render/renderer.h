// A mesh renderer: which mesh to draw, with which shared material, and the per-object property
// overrides ("_DT", "_Hit", "_Color" ...) applied on top of that material. Objects with the same
// mesh and material differ only in their overrides, so a draw pass can batch them into one
// instanced draw call. Headless runs keep the data and draw nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/render/animation_clock.h"
#include "platform/render/material.h"
#include "platform/render/property_overrides.h"

namespace Ostrel::Platform {

class Renderer final : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer&) = default;

  // A disabled renderer keeps its data but is not drawn.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled and on a node that is active in the hierarchy.
  bool IsVisible() const;

  const std::string& Mesh() const { return mesh_; }
  void SetMesh(std::string mesh) {
    mesh_ = std::move(mesh);
    meshId_ = -1;
  }
  // The mesh's MeshNames::IdOf, looked up the first time it is asked for.
  int MeshId() const;
  Material* SharedMaterial() const { return material_; }
  void SetSharedMaterial(Material* material) { material_ = material; }

  // Per-object overrides. A getter falls back to the shared material's value, then 0 / white.
  void SetFloat(std::string_view property, float value) { overrides_.SetFloat(property, value); }
  float GetFloat(std::string_view property) const { return GetFloat(PropertyId(property)); }
  float GetFloat(int propertyId) const;
  void SetColor(std::string_view property, const Color& value) {
    overrides_.SetColor(property, value);
  }
  Color GetColor(std::string_view property) const { return GetColor(PropertyId(property)); }
  Color GetColor(int propertyId) const;

  // Replaces all overrides with a copy of block (storage is reused, so no allocation once warm).
  void SetPropertyBlock(const PropertyOverrides& block) { overrides_ = block; }
  void GetPropertyBlock(PropertyOverrides& out) const { out = overrides_; }
  const PropertyOverrides& Overrides() const { return overrides_; }

  // The baked animation's clock; while it runs, it rather than the "_DT" override says where
  // the clip stands.
  void SetClock(const AnimationClock& clock) { clock_ = clock; }
  const AnimationClock& Clock() const { return clock_; }

  static void Describe(FieldList<Renderer>& f);

 private:
  // What drawing reads of every renderer each frame comes first, the overrides' first values
  // included.
  bool enabled_ = true;
  mutable int meshId_ = -1;  // -1 until asked for since the mesh was set
  Material* material_ = nullptr;
  AnimationClock clock_;
  std::string mesh_;
  PropertyOverrides overrides_;
};

}  // namespace Ostrel::Platform
